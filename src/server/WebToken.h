#pragma once

#include <string>
#include <string_view>

namespace zelmo {

/// The id of the user that a web token names, or empty text when it does not read as one. Only the server
/// verifies its signature.
std::string UserIdOfToken(std::string_view token);

} // namespace zelmo
