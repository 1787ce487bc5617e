/*
 * Holds the signed-in user and runs the sign-in, sign-out and user requests, with the helpers that
 * build, send and judge them. A request takes the current token and a count of forgotten users
 * when it is built; if the count has moved on by the time of the reply, the reply is ignored.
 * Sign-in and user fetch both end in the same step, which stores the record and claims the
 * device's guest sessions. Sign-out posts first and clears afterwards, since the post needs the
 * token.
 */
#include "server/UserAuthenticator.h"

#include "core/services/GameInfo.h"
#include "core/text/Localizer.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "server/AccountRequest.h"
#include "server/JsonReading.h"
#include "server/Signer.h"
#include "server/WebToken.h"

#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

// Not empty, so a guest passes isLoggedIn.
constexpr auto GuestId = "0";
/// The server's answers to a token that it does not take, or that names another user than the address.
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;

/// What the user's record said of the games.
void ForgetProgress(GameInfo& info)
{
    info.RequirePX = info.RequireTY = info.RequireDF = false;
    info.SkipGamePX = info.SkipGameTY = info.SkipGameDF = false;
    info.CompletedGamePX = info.CompletedGameTY = info.CompletedGameDF = false;
}

void ForgetCampaign(GameInfo& info)
{
    info.FromCampaignLink = false;
    info.CampaignTitle.clear();
    info.CampaignAccessKey.clear();
    info.CampaignJobId = 0;
}

} // namespace

void UserAuthenticator::OnStart()
{
    UDID = Device::Id();
}

GameInfo& UserAuthenticator::Info() const
{
    return *Ref(Get<GameInfo>());
}

bool UserAuthenticator::isBusy() const
{
    // The sign-out flag is set and cleared within one call of EndSignIn, so it is mainly the
    // handlers of OnLogoutStart that see it.
    return loggingIn || loggingOut || gettingUser || patchingUser || gettingUserGraphQL ||
           applyingToJobGraphQL || addingJobCode || registering || resetting || gettingMyGamesStatus ||
           gettingMyZelmos;
}

void UserAuthenticator::addCompletedLevel(std::string levelID)
{
    // A level added twice is stored twice, which does not change the answer of isLevelCompleted.
    CompletedLevels.push_back(std::move(levelID));
}

bool UserAuthenticator::isLevelCompleted(const std::string& levelNum) const
{
    return std::ranges::find(CompletedLevels, levelNum) != CompletedLevels.end();
}

void UserAuthenticator::prepUnregisteredUser()
{
    UID = GuestId;
    FirstName = "User";
    Email.clear();
    Password.clear();
    // Without a token, PlatformRequest leaves out the authorization header.
    JwtToken.clear();
    UnregisteredSession = true;
    ZelmoShareURL = Settings::Current().webSite;
}

void UserAuthenticator::clearUserInfo()
{
    ForgetAccount();
    ForgetCampaign(Info());
}

void UserAuthenticator::ForgetAccount()
{
    // Makes every request built before this point stale. One built at count 3 no longer matches
    // once the count is 4, so its reply cannot fill in the next user.
    ++usersForgotten;
    for (std::string* text :
         {&UID, &FirstName, &LastName, &PhoneNumber, &Email, &Password, &JwtToken, &ZelmoShareURL})
        text->clear();
    CompletedLevels.clear();
    MyZelmos.clear();
    MySuperZelmos.clear();
    MyCampaigns.clear();
    TokenBeforeLink.reset();
    gotMyZelmos = gotMySuperZelmos = gotMyGamesStatus = false;
    ForgetProgress(Info());
}

Routine UserAuthenticator::authenticate(bool socialLogin, std::string newEmail, std::string newPassword,
                                        std::string newToken, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    // The second call ends without an error text and without touching ErrorString, which belongs
    // to the attempt still running.
    if (registering || loggingIn) {
        Log::Info("login clicked twice maybe. breaking.");
        co_return;
    }
    loggingIn = true;
    ErrorString.clear();
    OnLoginStart();
    // A token is enough by itself; without one, both the address and the password are needed.
    if (newToken.empty() && (newEmail.empty() || newPassword.empty())) {
        Fail(*outcome, BlankCredentialsText);
        loggingIn = false;
        co_return;
    }

    Request request = SignInRequest(socialLogin, newEmail, newPassword, newToken);
    Log::Info("UA: waiting for api post.");
    // The exchange works on references to this routine's request and outcome, so it has to be
    // awaited before the routine ends.
    const RoutineHandle exchange = Start(Exchange(request, *outcome));
    Log::Info("UA: finished waiting for api post. Waiting for api response.");
    co_await exchange;
    loggingIn = false;

    const auto& reply = ReplyTo(request);
    // ReplyTo gives a null value after an error or for a stale request. A reply that arrives but
    // does not report success ends here without a new error text.
    if (MemberOf(reply, api::SUCCESS_TITLE) != api::SUCCESS_VALUE || TextOf(reply, api::UID_TITLE).empty())
        co_return;
    TakeUserRecord(reply);
    // These follow TakeUserRecord because it may clear the previous user, which would empty them
    // again.
    Email = newEmail;
    Password = newPassword;
    outcome->succeeded = true;
    OnLogin();
}

UserAuthenticator::Request UserAuthenticator::SignInRequest(bool socialLogin, const std::string& email,
                                                            const std::string& password,
                                                            const std::string& token) const
{
    // The ordered type keeps the members in the sequence in which they are added.
    nlohmann::ordered_json body;
    if (socialLogin) {
        body["facebookToken"] = token;
    } else {
        body["email"] = email;
        body["password"] = password;
    }
    body["appType"] = api::APP_TYPE;
    body["appName"] = Info().GameName;
    body["appVersionName"] = Info().Version;
    body["udid"] = UDID;
    return PlatformRequest(HttpMethod::Post, ApiUrl(api::LOGIN_URL), BodyText(body));
}

Routine UserAuthenticator::logout()
{
    if (EndSignIn())
        clearUserInfo();
    // Nothing is awaited here; the co_return is what makes this function a routine.
    co_return;
}

Routine UserAuthenticator::undoSignIn()
{
    if (EndSignIn())
        ForgetAccount();
    co_return;
}

bool UserAuthenticator::EndSignIn()
{
    // The second test stops a handler of OnLogoutStart from starting another sign-out inside this
    // one.
    if (!isLoggedIn() || loggingOut)
        return false;
    loggingOut = true;
    OnLogoutStart();
    // The post copies the token into its headers now, so the caller may clear the user as soon as
    // this function returns true.
    PostAndForget(ApiUrl(api::LOGOUT_URL));
    loggingOut = false;
    OnLogout();
    return true;
}

Routine UserAuthenticator::getUser(RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    gettingUser = true;
    ErrorString.clear();
    OnGetUserStart();
    const std::string userId = UserIdOfToken(JwtToken);
    // A token that names no user counts as refused, and no request is sent for it.
    tokenRefused = userId.empty();
    if (userId.empty()) {
        gettingUser = false;
        co_return;
    }

    // A copy, because JwtToken can change during the wait and is compared with it afterwards.
    const std::string token = JwtToken;
    Request request = PlatformRequest(HttpMethod::Get, ApiUrl(api::USER_URL, userId), api::EMPTY_OBJECT_BODY);
    co_await Exchange(request, *outcome);
    gettingUser = false;
    // A later login link has brought another token, and the fetch of its user holds.
    if (JwtToken != token)
        co_return;

    const int status = request.helper.GetStatusCode();
    // Set anew from the answer. Without an answer the status is 0, so a lost connection does not
    // count as a refusal of the token.
    tokenRefused = status == Unauthorized || status == Forbidden;
    const auto& reply = ReplyTo(request);
    // Only the text "false" counts against the reply here, whereas authenticate insists on
    // SUCCESS_VALUE.
    if (TextOf(reply, api::UID_TITLE).empty() || TextOf(reply, api::SUCCESS_TITLE) == "false")
        co_return;
    TakeUserRecord(reply);
    outcome->succeeded = true;
    OnGetUser();
}

void UserAuthenticator::TakeUserRecord(const nlohmann::json& record)
{
    // A login link can bring another user without a sign-out in between. A guest's progress is the user's
    // own.
    const std::string userId = TextOf(record, api::UID_TITLE);
    // Going from user "7" to "9" clears everything, campaign included. From guest "0" to "9", or
    // from "7" to "7" again, it is all kept. This must come before the assignments below, which it
    // would otherwise wipe out.
    if (isLoggedIn() && UID != GuestId && UID != userId)
        clearUserInfo();

    UID = userId;
    FirstName = TextOf(record, api::FIRST_NAME_TITLE);
    JwtToken = TextOf(record, api::JWT_TOKEN_TITLE);
    ZelmoShareURL = TextOf(record, api::ZELMO_SHARE_URL_TITLE);
    UnregisteredSession = false;
    // Started after the new token is in place, as the claim carries it in its headers to say whose
    // sessions these become.
    Start(claimUnregisteredSessions());
}

Routine UserAuthenticator::claimUnregisteredSessions()
{
    PostAndForget(ApiUrl(api::DEVICES_URL, DeviceId(), api::CLAIM_URL_CONCAT1));
    co_return;
}

Routine UserAuthenticator::Wait(float delayInSecs)
{
    co_await RealSeconds(delayInSecs);
}

const std::string& UserAuthenticator::DeviceId() const
{
    // An automatic sign-in can come before any screen has told `GameInfo`.
    return Info().DeviceID.empty() ? UDID : Info().DeviceID;
}

std::string UserAuthenticator::ApiUrl(const char* path, std::string_view segment, std::string_view rest)
{
    // Only the segment is encoded. The path and the rest go in unchanged, so text from outside
    // belongs in the segment.
    return fmt::format("{}{}{}{}", Settings::Current().hosts.api, path, Url::EncodeSegment(segment), rest);
}

UserAuthenticator::Request UserAuthenticator::PlatformRequest(HttpMethod method, std::string url,
                                                              std::string body) const
{
    HeaderTable headers = {{api::CONTENTTYPE_HEADER_NAME, api::CONTENTTYPE_HEADER},
                           {api::ACCEPT_HEADER_NAME, api::ACCEPT_HEADER_V2},
                           {api::GAME_NAME_HEADER, Info().GameName},
                           {api::GAME_VERSION_HEADER, Info().Version},
                           {api::GAME_ID_HEADER, Info().AppId},
                           {api::ACCEPT_LANGUAGE_HEADER, Localizer::GetText("Language_Code")},
                           {api::DEVICE_ID_HEADER, DeviceId()}};
    if (!JwtToken.empty())
        headers.emplace_back(api::AUTHORIZATION_HEADER, api::BEARER_PREFIX + JwtToken);
    // The count stamped here is what IsStale compares later.
    return {method, std::move(url), std::move(body), std::move(headers), usersForgotten};
}

UserAuthenticator::Request UserAuthenticator::SignedRequest(HttpMethod method, std::string url,
                                                            std::string body) const
{
    const Signer signer{Settings::Current().apiAccessKey, Settings::Current().apiSecretKey};
    // Signed before the next step moves the address away. It must be the same address that the
    // request gets.
    const HeaderTable signature = signer.Headers(method == HttpMethod::Get ? "GET" : "POST", url);

    Request request = PlatformRequest(method, std::move(url), std::move(body));
    request.headers.insert(request.headers.end(), signature.begin(), signature.end());
    return request;
}

// The caller keeps the request and the outcome alive until this routine has ended, as both are
// references.
Routine UserAuthenticator::Exchange(Request& request, RequestOutcome& outcome)
{
    co_await request.Send(Info().useStaging);
    co_await request.helper.Answer();
    outcome.status = request.helper.GetStatusCode();
    // A stale failure is not reported, or the next user would find the previous user's error in
    // ErrorString.
    if (request.EndedInError() && !IsStale(request))
        Fail(outcome, request.helper.GetErrorMessage());
}

void UserAuthenticator::PostAndForget(std::string url)
{
    Request request = PlatformRequest(HttpMethod::Post, std::move(url), api::NULL_BODY);
    request.headers.emplace_back(api::ACCEPT_HEADER_NAME, api::ACCEPT_HEADER);
    Start(request.Send(Info().useStaging));
}

bool UserAuthenticator::IsStale(const Request& request) const
{
    return request.usersForgotten != usersForgotten;
}

bool UserAuthenticator::RequireSuccess(const Request& request, RequestOutcome& outcome)
{
    // Ends without a text, so false does not always come with an error in the outcome.
    if (IsStale(request))
        return false;
    if (!request.helper.Succeeded())
        Fail(outcome, request.helper.DescribeFailure());
    return request.helper.Succeeded();
}

void UserAuthenticator::Fail(RequestOutcome& outcome, std::string text)
{
    // Copied first and moved second; the other way round the outcome would get a moved-from text.
    outcome.error = text;
    ErrorString = std::move(text);
}

const nlohmann::json& UserAuthenticator::ReplyTo(const Request& request) const
{
    // Static, so that the returned reference stays valid when there is no usable reply.
    static const nlohmann::json none;
    const nlohmann::json* table = request.helper.GetResponseTable();
    return table && !request.EndedInError() && !IsStale(request) ? *table : none;
}

} // namespace zelmo
