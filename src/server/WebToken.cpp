#include "server/WebToken.h"

#include "engine/net/Crypto.h"
#include "server/ApiNames.h"
#include "server/JsonReading.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace zelmo {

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

std::string TokenOfLoginLink(std::string_view url)
{
    const std::size_t separator = url.find_last_of("?=");
    if (separator == std::string_view::npos)
        return {};
    const std::string_view token = url.substr(separator + 1);
    return UserIdOfToken(token).empty() ? std::string() : std::string(token);
}

} // namespace zelmo
