#include "server/GraphQL.h"

#include "core/Settings.h"
#include "server/JsonReading.h"

#include <fmt/format.h>

namespace zelmo::GraphQL {
namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> pieces)
{
    return std::ranges::any_of(pieces,
                               [&](auto piece) { return text.find(piece) != std::string_view::npos; });
}

std::string HttpErrorText(std::string_view side)
{
    return fmt::format(
        "HTTP {} Error. We are likely already working on this issue. If if persists, please contact {}", side,
        Settings::Current().webSupportEmail);
}

/// A proxy's error page is judged by the status digits that it mentions.
std::string PageErrorText(std::string_view page)
{
    const bool isHtml = ContainsAny(page, {"HTML"});
    if (isHtml && ContainsAny(page, {"500", "501", "502", "503", "504"}))
        return HttpErrorText("Server");
    if (isHtml && ContainsAny(page, {"400", "401", "402", "403", "404"}))
        return HttpErrorText("Client");
    return NoDataText;
}

} // namespace

std::string JobApplication(int jobId, const std::string& accessKey)
{
    // A GraphQL string has the escapes of a JSON string, and this one is pure ASCII.
    const std::string quotedKey =
        nlohmann::json(accessKey).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return "mutation{applyToJob(jobId:" + std::to_string(jobId) + ",accessKey:" + quotedKey +
           "){job {id title requiredGames {id gameName}}}}";
}

Reply ReadReply(std::string_view body)
{
    const auto reply = ParseJsonObject(body);
    if (reply.is_null())
        return {.error = PageErrorText(body)};

    const auto& errors = MemberOf(reply, "errors");
    if (errors.empty())
        return {.data = MemberOf(reply, "data")};

    const std::string message = TextOf(errors.front(), "message");
    return {.error = message.empty() ? NoDataText : message};
}

} // namespace zelmo::GraphQL
