#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelmo {

std::string Gzip(std::string_view text);
/// None unless the bytes are a whole gzip stream.
std::optional<std::string> Gunzip(std::string_view bytes);

} // namespace zelmo
