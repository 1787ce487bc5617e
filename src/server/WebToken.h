#pragma once

#include <string>
#include <string_view>

namespace zelmo {

/// The id of the user that a web token names, or empty text when it does not read as one. Only the server
/// verifies its signature.
std::string UserIdOfToken(std::string_view token);

/// Whether the link is in one of the app's own schemes, one for each product. Only those links sign in: any
/// other can be made by anybody who can put a file or a page in front of the player.
bool IsAppLink(std::string_view url);

/// What follows the last "?" or "=" of one of the app's own links, if that reads as a web token; otherwise
/// empty text.
std::string TokenOfLoginLink(std::string_view url);

/// Whether the link was meant to sign in and cannot: a token in a link of another scheme, or one of the app's
/// sign-in links without a token that reads as one.
bool IsBrokenLoginLink(std::string_view url);

} // namespace zelmo
