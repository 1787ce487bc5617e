#pragma once

#include "engine/scene/Component.h"
#include "server/CampaignInfo.h"
#include "server/RequestOutcome.h"
#include "server/ZelmoInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zelmo {

class GameInfo;
enum class HttpMethod;

/// The account client, a service: it holds the signed-in user and runs every account request.
///
/// A request is a routine that belongs to this service, so it outlives the screen that awaits it. It raises
/// its start event, and its done event only on success; a failure leaves its text in `ErrorString`. The two
/// GraphQL requests raise their done event either way. A reply for a user who has left since is dropped.
/// The code that awaits a request judges it by the `RequestOutcome` that it handed over, never by
/// `ErrorString`, which another request may have written meanwhile.
class UserAuthenticator final : public Component {
public:
    static inline Event<> OnLoginStart, OnLogin;
    /// The handlers of `OnLogout` still see the user who is leaving.
    static inline Event<> OnLogoutStart, OnLogout;
    static inline Event<> OnGetUserStart, OnGetUser;
    static inline Event<> OnPatchStart, OnPatch;
    static inline Event<> OnGetUserGraphQLStart, OnGetUserGraphQL;
    static inline Event<> OnApplyToJobGraphQLStart, OnApplyToJobGraphQL;
    static inline Event<> OnAddJobCodeStart, OnAddJobCode;
    static inline Event<> OnRegisterStart, OnRegister;
    static inline Event<> OnResetPasswordStart, OnResetPassword;
    static inline Event<> OnGetMyGamesStatusStart, OnGetMyGamesStatus;
    static inline Event<> OnGetMyZelmosStart, OnGetMyZelmos;

    std::string UDID; ///< the device's id

    std::string UID; ///< "0" for a guest; empty when nobody is signed in
    std::string FirstName;
    std::string LastName;
    std::string PhoneNumber;
    std::string Email;
    std::string Password; ///< of the last sign-in; in memory only
    std::string JwtToken;
    /// What `JwtToken` was before a login link's took its place, kept until the server has judged the link's.
    std::optional<std::string> TokenBeforeLink;
    std::string ZelmoShareURL;
    bool UnregisteredSession = false; ///< the user is a guest

    std::vector<std::string> CompletedLevels;
    std::vector<ZelmoInfo> MyZelmos;
    std::vector<ZelmoInfo> MySuperZelmos;
    std::vector<CampaignInfo> MyCampaigns;

    /// Whether this device may play the game without an account.
    bool AppEligiblePX = false;
    bool AppEligibleDF = false;
    bool AppEligibleTY = false;

    std::string ErrorString; ///< may be empty after a failed sign-in that the server did not explain
    std::string JobCodeResultTitle;
    int ZelmoDownloaderCount = 0; ///< talent pictures on their way

    /// A guest counts as signed in.
    bool isLoggedIn() const { return !UID.empty(); }
    bool isLoggingIn() const { return loggingIn; }
    bool isLoggingOut() const { return loggingOut; }
    bool isRegistering() const { return registering; }
    bool isRegistered() const { return registered; }
    bool isResetting() const { return resetting; }
    bool isReset() const { return reset; }
    bool isAddingJobCode() const { return addingJobCode; }
    /// Whether the token of the last `getUser` did not read as one, or the server turned it down.
    bool wasTokenRefused() const { return tokenRefused; }
    bool isGamesStatusRetrieved() const { return gotMyGamesStatus; }
    bool isZelmoDataRetrieved() const { return gotMyZelmos && gotMySuperZelmos; }
    /// Whether any request with a start event is running.
    bool isBusy() const;
    void resetRegistration() { registered = false; }
    void resetReset() { reset = false; }

    void addCompletedLevel(std::string levelID);
    bool isLevelCompleted(const std::string& levelNum) const;
    /// Makes the user a guest.
    void prepUnregisteredUser();
    /// Forgets the user, with the campaign and the games' completion in `GameInfo`.
    void clearUserInfo();
    /// Forgets the user and the games' completion, but not a campaign link that the player followed.
    void ForgetAccount();

    Routine authenticate(bool socialLogin, std::string newEmail, std::string newPassword,
                         std::string newToken, RequestOutcomePtr outcome = nullptr);
    /// Signs out at once, whatever the server says.
    Routine logout();
    /// Signs out as `logout` does, but keeps a campaign link for another try: for a sign-in whose user
    /// record could not be fetched.
    Routine undoSignIn();
    /// Signs in as the user whom `JwtToken` names.
    Routine getUser(RequestOutcomePtr outcome = nullptr);
    /// Gives the game sessions that this device played as a guest to the user. The reply is ignored.
    Routine claimUnregisteredSessions();

    // Defined in ProfileRequests.cpp.

    Routine checkEligibility(std::string gameVersion, std::string gameName,
                             RequestOutcomePtr outcome = nullptr);
    /// Brings a token but no user id, which `getUserGraphQL` then fetches.
    Routine registerUser(std::string newEmail, std::string newPassword, std::string newFirstName,
                         std::string newLastName, std::string newJobCode,
                         RequestOutcomePtr outcome = nullptr);
    Routine resetPassword(std::string newEmail, RequestOutcomePtr outcome = nullptr);
    /// The payload is a JSON object with any of "first_name", "last_name" and "phone_number".
    Routine patchUser(std::string payload, RequestOutcomePtr outcome = nullptr);
    Routine addJobCode(std::string jobCode, RequestOutcomePtr outcome = nullptr);
    Routine getMyGamesStatus(RequestOutcomePtr outcome = nullptr);

    // Defined in CampaignRequests.cpp.

    /// Fetches the user's id, share address and campaigns, and which games have been played.
    Routine getUserGraphQL(RequestOutcomePtr outcome = nullptr);
    /// Applies to the job of the campaign link that `GameInfo` holds.
    Routine applyToJobGraphQL(RequestOutcomePtr outcome = nullptr);
    /// Requires the games that the text names, and lets the user skip the others.
    void prepRequiredGames(std::string_view jsonString);

    // Defined in TalentRequests.cpp.

    /// Ends when the last picture has been asked for; `ZelmoDownloaderCount` tells when all are in.
    Routine getMyZelmos(bool superZelmos, RequestOutcomePtr outcome = nullptr);
    Routine DownloadZelmoImage(std::string imageUrl, int zelmoIndex, bool superZelmos);
    static Routine DownloadZelmoImage(std::shared_ptr<ZelmoInfo> zelmoInfo);
    /// Replaces each marker, hexadecimal code and ";" by the character with that code.
    static std::string DecodeHtmlChars(std::string_view aText, std::string_view codeString);

    /// Waits in real time.
    static Routine Wait(float delayInSecs);

private:
    struct Request;
    /// Takes what it needs from a GraphQL reply's "data", and says whether that was there.
    using GraphReader = bool (UserAuthenticator::*)(const nlohmann::json& data, std::string_view replyText);

    void OnStart() override;
    GameInfo& Info() const;
    const std::string& DeviceId() const;

    /// An address on the API host: a path, one segment from outside, and the rest.
    static std::string ApiUrl(const char* path, std::string_view segment = {}, std::string_view rest = {});
    Request PlatformRequest(HttpMethod method, std::string url, std::string body) const;
    Request SignedRequest(HttpMethod method, std::string url, std::string body) const;
    Request SignInRequest(bool socialLogin, const std::string& email, const std::string& password,
                          const std::string& token) const;
    /// Sends the request and waits for its answer; the outcome takes its status and the message of an error.
    Routine Exchange(Request& request, RequestOutcome& outcome);
    /// An empty post to version 1 of the API, whose reply nobody reads.
    void PostAndForget(std::string url);
    /// Whether the user has changed since the request was made.
    bool IsStale(const Request& request) const;
    /// Whether the request had a 2xx reply. If not, the outcome says why.
    bool RequireSuccess(const Request& request, RequestOutcome& outcome);
    /// The outcome and `ErrorString` take the text.
    void Fail(RequestOutcome& outcome, std::string text);
    /// The reply's object; null when there is none, after an error, and for a stale request.
    const nlohmann::json& ReplyTo(const Request& request) const;

    void TakeUserRecord(const nlohmann::json& record);
    /// Tells the server and the listeners that the user leaves. False when nobody is signed in.
    bool EndSignIn();
    Routine AskGraph(std::string text, GraphReader read, RequestOutcome& outcome);
    bool ReadUserQuery(const nlohmann::json& data, std::string_view replyText);
    bool ReadJobApplication(const nlohmann::json& data, std::string_view replyText);
    Routine StartPictureDownloads(bool superZelmos);
    std::vector<ZelmoInfo>& Talents(bool superZelmos) { return superZelmos ? MySuperZelmos : MyZelmos; }

    int usersForgotten = 0; ///< tells a request whether its user is still here

    bool loggingIn = false;
    bool loggingOut = false;
    bool gettingUser = false;
    bool tokenRefused = false;
    bool patchingUser = false;
    bool gettingUserGraphQL = false;
    bool applyingToJobGraphQL = false;
    bool addingJobCode = false;
    bool registering = false;
    bool registered = false;
    bool resetting = false;
    bool reset = false;
    bool gettingMyGamesStatus = false;
    bool gotMyGamesStatus = false;
    bool gettingMyZelmos = false;
    bool gotMyZelmos = false;
    bool gotMySuperZelmos = false;
};

} // namespace zelmo
