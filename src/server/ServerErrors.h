#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

inline constexpr auto ERROR_NO_CONNECTION =
    "No network available. Please turn on your cellular or WiFi network.";
/// For a server that took the connection and then did not answer in time.
inline constexpr auto ERROR_TIMED_OUT = "The server did not answer in time. Please try again.";
/// For a connection that broke, a certificate that was refused or a reply that was too long. What the
/// transfer library says about it goes to the log only, as players get texts from the string tables.
inline constexpr auto ERROR_CONNECTION_FAILED = "The connection to the server failed. Please try again.";
inline constexpr auto API_ERROR_500 = "Internal Server Error";

/// What to tell the user about one of the server's error codes; none for a code without a text.
std::optional<std::string> UserTextOfErrorCode(std::string_view code);
/// The codes that have a text.
std::vector<std::string_view> ErrorCodesWithTexts();

/// The text of `API_ERROR_500`, which also stands for every failure that the server did not explain.
std::string UnexplainedErrorText();

} // namespace zelmo
