#pragma once

#include <string_view>

namespace zelmo {

/// Opens the store's page of the app with that key, such as "zelmo-px" or "zelmoapp".
void OpenStorePage(std::string_view appKey);

/// Whether the key stands for the game that is running.
bool IsRunningApp(std::string_view appKey, std::string_view gameName);

} // namespace zelmo
