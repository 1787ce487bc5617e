#include "server/AccountRequest.h"

#include <nlohmann/json.hpp>

namespace zelmo {

void UserAuthenticator::Request::KeepHeaders(std::initializer_list<std::string_view> names)
{
    std::erase_if(headers, [&](const auto& header) { return std::ranges::count(names, header.first) == 0; });
}

Routine UserAuthenticator::Request::Send(bool useStaging)
{
    if (method == HttpMethod::Get)
        return helper.APIGet(url, body, headers, useStaging);
    if (method == HttpMethod::Patch)
        return helper.APIPatch(url, body, headers, useStaging);
    return helper.APIPost2(url, body, headers, useStaging);
}

std::string BodyText(const nlohmann::ordered_json& body)
{
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace zelmo
