/// How `Logger` gets a game session from the server.

#include "core/services/GameInfo.h"
#include "engine/net/Url.h"
#include "server/JsonReading.h"
#include "server/UserAuthenticator.h"
#include "server/WebHelper.h"
#include "server/WebToken.h"
#include "telemetry/Logger.h"
#include "telemetry/upload/UploadTokens.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace zelmo {
namespace {

/// The items that read as whole numbers, be they numbers or texts.
std::vector<int> WholeNumbersOf(const nlohmann::json& list)
{
    std::vector<int> numbers;
    for (std::size_t index = 0; list.is_array() && index < list.size(); ++index) {
        const std::string text = TextOf(list[index]);
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size())
            numbers.push_back(number);
    }
    return numbers;
}

std::string GuestSessionsAddress(const GameInfo& info)
{
    return fmt::format("{}{}{}/{}/{}", Settings::Current().hosts.api, api::DEVICES_URL,
                       Url::EncodeSegment(info.DeviceID), info.GameName, info.Version);
}

std::string SessionsAddress()
{
    return Settings::Current().hosts.api + api::GAMESESSIONS_URL;
}

std::string SessionIdOf(const WebHelper& helper)
{
    const nlohmann::json* reply = helper.GetResponseTable();
    return reply && helper.Succeeded() ? TextOf(*reply, api::GAME_SESSION_ID_TITLE) : "";
}

} // namespace

void Logger::NewSession()
{
    forceBatch();
    Start(CreateSession());
}

Routine Logger::CreateSession()
{
    ++sessionsBeingCreated;
    auto session = std::make_unique<LoggerSession>(gameInfo->Version);
    session->UserID = authenticator->UID;
    session->Account = SignedInAccount();
    const std::string token = authenticator->JwtToken;

    WebHelper helper;
    co_await RequestSession(helper);
    if (helper.GetStatus() == WebHelper::STATUS_Error)
        co_await RealSeconds(AdjustRetryDelay(retryDelay));

    session->SessionHash = SessionIdOf(helper);
    if (session->SessionHash.empty()) {
        errorString = helper.GetStatus() == WebHelper::STATUS_Error ? helper.GetErrorMessage()
                                                                    : helper.DescribeFailure();
        errorDetail = helper.GetErrorDetail();
        OnCreateSessionError();
        --sessionsBeingCreated;
        co_return;
    }
    KeepToken(session->Account, token);
    Activate(std::move(session), *helper.GetResponseTable());
    --sessionsBeingCreated;
    OnCreateSession();
}

Routine Logger::RequestSession(WebHelper& helper)
{
    const GameInfo& info = *gameInfo;
    HeaderTable headers{{api::CONTENTTYPE_HEADER_NAME, api::CONTENTTYPE_HEADER},
                        {api::ACCEPT_HEADER_NAME, api::ACCEPT_HEADER},
                        {api::GAME_NAME_HEADER, info.GameName},
                        {api::GAME_VERSION_HEADER, info.Version},
                        {api::GAME_ID_HEADER, info.AppId},
                        {api::DEVICE_ID_HEADER, info.DeviceID}};
    if (!authenticator->JwtToken.empty())
        headers.emplace_back(api::AUTHORIZATION_HEADER, api::BEARER_PREFIX + authenticator->JwtToken);
    const std::string address = IsGuest() ? GuestSessionsAddress(info) : SessionsAddress();
    const std::string body =
        fmt::format(R"({{"gameName":"{}","gameVersionName":"{}"}})", info.GameName, info.Version);

    co_await helper.APIPost2(address, body, headers, info.useStaging);
    co_await helper.Answer();
}

/// The server has just accepted this token. It is the account's newest, unless a sign-in has come meanwhile.
void Logger::KeepToken(const std::string& account, const std::string& token) const
{
    if (account.empty())
        return;
    if (token == authenticator->JwtToken)
        UploadTokens::Set(account, token);
    else
        UploadTokens::Offer(account, token);
}

void Logger::Activate(std::unique_ptr<LoggerSession> session, const nlohmann::json& reply)
{
    gameInfo->CompletedLevels.clear();
    for (const int level : WholeNumbersOf(MemberOf(reply, api::COMPLETED_LEVELS_TITLE)))
        gameInfo->addCompletedLevel(level);

    if (gameInfo->GameName == GameInfo::GameNamePX) {
        gameInfo->LevelList.clear();
        for (const int level : WholeNumbersOf(MemberOf(reply, api::PLAYABLE_LEVELS_TITLE)))
            gameInfo->addLevel(level);
        if (!gameInfo->LevelList.empty())
            OnLevelList();
    }

    session->DataURL = fmt::format("{}/{}{}", SessionsAddress(), Url::EncodeSegment(session->SessionHash),
                                   api::GAMESESSIONS_URL_CONCAT1);
    session->Connected = true;
    // The old session has gone on taking messages while the server was asked.
    forceBatch();
    activeSession = std::move(session);
    DropUnusedTokens();
}

bool Logger::IsGuest() const
{
    return authenticator->UnregisteredSession || !authenticator->isLoggedIn();
}

/// The server goes by the token, which a sign-in link can have replaced ahead of the user id.
std::string Logger::SignedInAccount() const
{
    if (IsGuest() || authenticator->JwtToken.empty())
        return "";
    const std::string named = UserIdOfToken(authenticator->JwtToken);
    return named.empty() ? authenticator->UID : named;
}

} // namespace zelmo
