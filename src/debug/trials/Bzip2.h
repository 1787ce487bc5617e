#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

/// The content of one or more bzip2 streams in a row. None for anything corrupt or cut short.
std::optional<std::string> DecompressBzip2(std::string_view packed);

} // namespace zelmo
