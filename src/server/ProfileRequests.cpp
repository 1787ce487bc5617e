#include "core/services/GameInfo.h"
#include "engine/net/Url.h"
#include "server/AccountRequest.h"
#include "server/JsonReading.h"
#include "server/Signer.h"

#include <nlohmann/json.hpp>

// The account client's requests about the device, the account and its profile.
namespace zelmo {
namespace {

std::string SignUpBody(const std::string& email, const std::string& password, const std::string& firstName,
                       const std::string& lastName, const std::string& jobCode)
{
    nlohmann::ordered_json body = {{"email", email},
                                   {"password", password},
                                   {api::FIRST_NAME_TITLE, firstName},
                                   {api::LAST_NAME_TITLE, lastName},
                                   {"sendEmail", "True"}};
    if (!jobCode.empty())
        body[api::JOB_CODE_TITLE] = jobCode;
    return BodyText(body);
}

std::string ResetBody(const std::string& email)
{
    return BodyText({{"email", email}});
}

} // namespace

Routine UserAuthenticator::checkEligibility(std::string gameVersion, std::string gameName,
                                            RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    const std::string rest = fmt::format("/{}/{}{}", Url::EncodeSegment(gameName),
                                         Url::EncodeSegment(gameVersion), api::ELIGIBILITY_URL_CONCAT1);
    Request request =
        SignedRequest(HttpMethod::Get, ApiUrl(api::DEVICES_URL, DeviceId(), rest), api::NULL_BODY);
    request.headers.emplace_back(api::GAME_NAME_HEADER, gameName);
    request.headers.emplace_back(api::GAME_VERSION_HEADER, gameVersion);
    std::erase_if(request.headers,
                  [](const auto& header) { return header.first == api::AUTHORIZATION_HEADER; });
    co_await Exchange(request, *outcome);

    // The answer is about the device, so it holds whoever has signed out meanwhile.
    request.usersForgotten = usersForgotten;
    const auto& eligible = MemberOf(ReplyTo(request), "eligible");
    if (!eligible.is_boolean()) {
        Fail(*outcome, request.helper.DescribeFailure());
        co_return;
    }
    outcome->succeeded = true;
    if (gameName == GameInfo::GameNamePX)
        AppEligiblePX = eligible;
    else if (gameName == GameInfo::GameNameTY)
        AppEligibleTY = eligible;
    else if (gameName == GameInfo::GameNameDF)
        AppEligibleDF = eligible;
}

Routine UserAuthenticator::registerUser(std::string newEmail, std::string newPassword,
                                        std::string newFirstName, std::string newLastName,
                                        std::string newJobCode, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    if (registering || loggingIn) {
        Log::Info("register clicked twice maybe. breaking.");
        co_return;
    }
    registering = true;
    registered = false;
    ErrorString.clear();
    OnRegisterStart();
    if (newEmail.empty() || newPassword.empty()) {
        Fail(*outcome, BlankCredentialsText);
        registering = false;
        co_return;
    }

    Request request =
        SignedRequest(HttpMethod::Post, Settings::Current().hosts.accountApi + api::REGISTER_URL,
                      SignUpBody(newEmail, newPassword, newFirstName, newLastName, newJobCode));
    co_await Exchange(request, *outcome);
    registering = false;
    if (!RequireSuccess(request, *outcome))
        co_return;

    if (const auto& token = MemberOf(ReplyTo(request), api::REGISTER_TOKEN); !token.is_null())
        JwtToken = TextOf(token);
    Email = newEmail;
    registered = true;
    outcome->succeeded = true;
    OnRegister();
}

Routine UserAuthenticator::resetPassword(std::string newEmail, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    resetting = true;
    reset = false;
    OnResetPasswordStart();
    if (newEmail.empty()) {
        resetting = false;
        co_return;
    }

    Request request = PlatformRequest(HttpMethod::Post, ApiUrl(api::RESETPASSWORD_URL), ResetBody(newEmail));
    request.KeepHeaders({api::CONTENTTYPE_HEADER_NAME, api::ACCEPT_LANGUAGE_HEADER, api::DEVICE_ID_HEADER});
    co_await Exchange(request, *outcome);
    resetting = false;
    if (!RequireSuccess(request, *outcome))
        co_return;

    reset = true;
    outcome->succeeded = true;
    OnResetPassword();
}

Routine UserAuthenticator::patchUser(std::string payload, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    if (patchingUser) {
        Log::Info("update user data clicked twice maybe. breaking.");
        co_return;
    }
    Log::Info("Patching User");
    patchingUser = true;
    ErrorString.clear();
    OnPatchStart();
    if (payload.empty()) {
        Fail(*outcome, "No changes to update");
        patchingUser = false;
        co_return;
    }

    Request request = PlatformRequest(HttpMethod::Patch, ApiUrl(api::PATCHUSER_URL, UID), payload);
    request.KeepHeaders({api::CONTENTTYPE_HEADER_NAME, api::GAME_VERSION_HEADER, api::DEVICE_ID_HEADER});
    request.headers.emplace_back("authorization", api::BEARER_PREFIX + JwtToken);
    co_await Exchange(request, *outcome);
    patchingUser = false;
    if (!RequireSuccess(request, *outcome))
        co_return;

    const auto& profile = ReplyTo(request);
    if (TextOf(profile, "id").empty()) {
        Log::Info("uid came back as blank or null");
        Fail(*outcome, request.helper.DescribeFailure());
        co_return;
    }
    UID = TextOf(profile, "id");
    FirstName = TextOf(profile, "first_name");
    LastName = TextOf(profile, "last_name");
    PhoneNumber = TextOf(profile, "phone_number");
    outcome->succeeded = true;
    OnPatch();
}

Routine UserAuthenticator::addJobCode(std::string jobCode, RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    addingJobCode = true;
    JobCodeResultTitle.clear();
    OnAddJobCodeStart();

    const std::string url =
        ApiUrl(api::ADDJOBCODE_URL, UID, api::ADDJOBCODE_URL_CONCAT1 + Url::EncodeSegment(jobCode));
    Request request = PlatformRequest(HttpMethod::Post, url, api::EMPTY_OBJECT_BODY);
    request.headers.emplace_back(api::TIMESTAMP_HEADER, std::to_string(Signer::Timestamp()));
    co_await Exchange(request, *outcome);
    addingJobCode = false;

    if (RequireSuccess(request, *outcome) && !ReplyTo(request).is_null()) {
        JobCodeResultTitle = "Code added successfully";
        outcome->succeeded = true;
        OnAddJobCode();
    } else if (!IsStale(request)) {
        Fail(*outcome, request.helper.DescribeFailure());
        JobCodeResultTitle = outcome->error;
    }
}

Routine UserAuthenticator::getMyGamesStatus(RequestOutcomePtr outcome)
{
    if (!outcome)
        outcome = NewOutcome();
    if (gettingMyGamesStatus)
        co_return;
    gettingMyGamesStatus = true;
    OnGetMyGamesStatusStart();

    const std::string url = ApiUrl(api::GAMESSTATUS_URL, UID, api::GAMESSTATUS_URL_CONCAT1);
    Request request = SignedRequest(HttpMethod::Get, url, api::NULL_BODY);
    co_await Exchange(request, *outcome);
    gettingMyGamesStatus = false;
    if (!RequireSuccess(request, *outcome))
        co_return;

    gotMyGamesStatus = true;
    outcome->succeeded = true;
    OnGetMyGamesStatus();
}

} // namespace zelmo
