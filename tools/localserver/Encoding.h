#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo::localserver {

std::string LowerCase(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::optional<std::int64_t> WholeNumber(std::string_view text);

std::string Hex(std::string_view bytes);
std::string Base64Url(std::string_view bytes);
std::string PercentDecoded(std::string_view text);
std::string HtmlEscaped(std::string_view text);

/// The content of exactly one whole gzip stream; nothing if it is cut short, damaged or enormous.
std::optional<std::string> Gunzip(std::string_view bytes);

} // namespace zelmo::localserver
