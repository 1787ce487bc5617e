#include "server/WebToken.h"

#include "engine/net/Crypto.h"
#include "engine/net/Url.h"
#include "server/ApiNames.h"
#include "server/JsonReading.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace zelmo {
namespace {

/// What follows the last "?" or "=", where a link carries its token; empty text without either.
std::string_view LastPiece(std::string_view url)
{
    const std::size_t separator = url.find_last_of("?=");
    return separator == std::string_view::npos ? std::string_view() : url.substr(separator + 1);
}

/// A link to "login" with a place for a token, or one that names a token. A bare "login" carries nothing
/// that could fail, so it is left to whoever waits for it.
bool AsksToSignIn(std::string_view url)
{
    if (url.find_first_of("?=") == std::string_view::npos)
        return false;
    std::string_view address = url.substr(url.find(':') + 1);
    if (address.starts_with("//"))
        address.remove_prefix(2);
    const bool toLogin = address.substr(0, address.find_first_of("/?#")) == "login";
    return toLogin || Url::QueryValue(url, api::JWT_TOKEN_TITLE).has_value();
}

} // namespace

std::string UserIdOfToken(std::string_view token)
{
    enum Part { Header, Payload, Signature, PartCount };

    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= token.size();) {
        const std::size_t end = std::min(token.find('.', start), token.size());
        auto decoded = Crypto::FromBase64Url(token.substr(start, end - start));
        if (!decoded)
            return {};
        parts.push_back(std::move(*decoded));
        start = end + 1;
    }
    if (parts.size() < PartCount)
        return {};
    return TextOf(ParseJsonObject(parts[Payload]), api::UID_TITLE);
}

bool IsAppLink(std::string_view url)
{
    constexpr std::string_view Schemes[] = {"zelmo", "plexaro", "tepanyo", "drenchford"};
    return std::ranges::count(Schemes, Url::Scheme(url)) > 0;
}

std::string TokenOfLoginLink(std::string_view url)
{
    const std::string_view token = LastPiece(url);
    return IsAppLink(url) && !UserIdOfToken(token).empty() ? std::string(token) : std::string();
}

bool IsBrokenLoginLink(std::string_view url)
{
    if (!IsAppLink(url))
        return !UserIdOfToken(LastPiece(url)).empty();
    return TokenOfLoginLink(url).empty() && AsksToSignIn(url);
}

} // namespace zelmo
