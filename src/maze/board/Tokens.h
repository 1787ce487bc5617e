#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace zelmo {

/// Cuts the text up to the first separator off its front, drops that separator, and returns what was cut.
inline std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// The integer, if the text is one and nothing else.
inline std::optional<int> ReadWhole(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace zelmo
