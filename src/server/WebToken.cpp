#include "server/WebToken.h"

#include "engine/net/Crypto.h"
#include "server/ApiNames.h"
#include "server/JsonReading.h"

#include <nlohmann/json.hpp>

#include <ranges>
#include <vector>

namespace zelmo {

std::string UserIdOfToken(std::string_view token)
{
    enum Part { Header, Payload, Signature, PartCount };

    std::vector<std::string> parts;
    for (const auto part : std::views::split(token, '.')) {
        auto decoded = Crypto::FromBase64Url(std::string_view(part.begin(), part.end()));
        if (!decoded)
            return {};
        parts.push_back(std::move(*decoded));
    }
    if (parts.size() < PartCount)
        return {};
    return TextOf(ParseJsonObject(parts[Payload]), api::UID_TITLE);
}

} // namespace zelmo
