#pragma once

#include <string>
#include <string_view>

namespace zelmo {

/// The id of the user that a web token names, or empty text when it does not read as one. Only the server
/// verifies its signature.
std::string UserIdOfToken(std::string_view token);

/// What follows the last "?" or "=" of a login link, if that reads as a web token; otherwise empty text.
std::string TokenOfLoginLink(std::string_view url);

} // namespace zelmo
