/*
 * Keeps a post's owner and session inside its headers and address, and works them out from there
 * on request. Account and LiteralToken read the same header and differ only in the prefix they
 * accept.
 */
#include "telemetry/upload/PostMessage.h"

#include "engine/scene/Time.h"
#include "server/ApiNames.h"

#include <ctime>

namespace zelmo {
namespace {

constexpr std::string_view AccountPrefix = "Account ";

std::string AuthorizationAfter(const PostMessage& post, std::string_view prefix)
{
    for (const DataItem& header : post.postHeaders)
        if (header.Key == api::AUTHORIZATION_HEADER && header.Value.starts_with(prefix))
            return header.Value.substr(prefix.size());
    return "";
}

} // namespace

std::string PostMessage::CreationTimeNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Wall());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    return {text, std::strftime(text, sizeof(text), "%I:%M:%S %m/%d/%Y", &local)};
}

std::string PostMessage::Account() const
{
    return AuthorizationAfter(*this, AccountPrefix);
}

void PostMessage::SetAccount(const std::string& account)
{
    // Any earlier value goes first, a literal token too, so that the post ends up with one such
    // header, or with none for a guest.
    std::erase_if(postHeaders,
                  [](const DataItem& header) { return header.Key == api::AUTHORIZATION_HEADER; });
    if (!account.empty())
        postHeaders.push_back({api::AUTHORIZATION_HEADER, std::string(AccountPrefix) + account});
}

std::string PostMessage::LiteralToken() const
{
    return AuthorizationAfter(*this, api::BEARER_PREFIX);
}

std::string PostMessage::SessionAddress() const
{
    // Without the marker, rfind gives npos and the whole address is returned.
    return postUrl.substr(0, postUrl.rfind(api::GAMESESSIONS_URL_CONCAT1));
}

} // namespace zelmo
