/*
 * Holds the rules of accounts and the secrets that the routes share. The constructor sets up the
 * store and then takes every key and token from it. SignUp and SignIn turn an address and a
 * password into an Account or throw a Refusal, while TokenFor and AccountOfToken are two halves of
 * one scheme, bound by the same tokenSecret.
 */
#include "localserver/Backend.h"

#include "localserver/Encoding.h"

#include <algorithm>
#include <array>

namespace zelmo::localserver {
namespace {

constexpr std::size_t SecretKeyLength = 129;
constexpr std::size_t CampaignKeyLength = 25;
constexpr std::size_t ShareKeyLength = 12;
constexpr std::size_t ShortestPassword = 8;

KeyPair KeptKeyPair(Store& store, const std::string& owner)
{
    // Fresh values are drawn at every call, but they serve only when the store has none yet under
    // that name. Changing the name texts would therefore give the owner new keys.
    return {store.Secret(owner + " access key", RandomUuid()),
            store.Secret(owner + " secret key", RandomText(SecretKeyLength))};
}

bool HasAnyBetween(const std::string& text, char first, char last)
{
    // Both bounds count. Bytes of non-ASCII letters lie outside every range used in these checks,
    // whether char is signed or not.
    return std::ranges::any_of(text, [=](char letter) { return first <= letter && letter <= last; });
}

// The first broken rule decides the refusal: "Pass1" is too short, "Password1" is banned whatever
// its case, and "zelmo123" lacks an upper case letter. The length is counted in bytes.
void CheckPassword(const std::string& password)
{
    if (password.empty())
        throw Refusal{400, "PASSWORD_REQUIRED", "Please provide a password."};
    if (password.size() < ShortestPassword)
        throw Refusal{400, "PASSWORD_IS_TOO_SHORT", "Password needs to be at least 8 characters long."};
    if (LowerCase(password).starts_with("password"))
        throw Refusal{400, "PASSWORD_IS_ON_BANNED_PASSWORDS_LIST", "Password is on banned passwords list."};
    if (!HasAnyBetween(password, 'A', 'Z'))
        throw Refusal{400, "PASSWORD_DOES_NOT_HAVE_UPPER_CASE_LETTERS",
                      "Password needs at least one upper case letter."};
    if (!HasAnyBetween(password, 'a', 'z'))
        throw Refusal{400, "PASSWORD_DOES_NOT_HAVE_LOWER_CASE_LETTERS",
                      "Password needs at least one lower case letter."};
    if (!HasAnyBetween(password, '0', '9'))
        throw Refusal{400, "PASSWORD_DOES_NOT_HAVE_NUMBERS", "Password needs at least one number."};
}

bool IsEmailAddress(const std::string& text)
{
    const auto halves = Split(text, '@');
    // There must be exactly one @ with text on both sides, and no space or control character up to
    // the space: "a@b" passes, "a@b@c" gives three parts and fails.
    return halves.size() == 2 && !halves[0].empty() && !halves[1].empty() && !HasAnyBetween(text, '\0', ' ');
}

} // namespace

Refusal Malformed(std::string complaint, std::string code)
{
    return {400, std::move(code), "The server did not understand the app's request.", std::move(complaint)};
}

// Members are built in the order of their declaration in the class, not of this list. The store
// needs options, and the keys need the store, so that order must stay. The parameter is named
// chosen so that options.databaseFile reads the member and not a parameter already moved from.
Backend::Backend(Options chosen, std::string address)
    : options(std::move(chosen)), address(std::move(address)), store(options.databaseFile),
      appKeys(KeptKeyPair(store, "app")), developerKeys(KeptKeyPair(store, "developer")),
      campaignAccessKey(store.Secret("campaign key", LowerCase(RandomText(CampaignKeyLength)))),
      backupInputToken(store.Secret("backup input token", RandomUuid())),
      tokenSecret(store.Secret("token secret", RandomText(SecretKeyLength)))
{
}

Account Backend::SignUp(const std::string& email, const std::string& password)
{
    if (!IsEmailAddress(email))
        throw Refusal{400, "USER_NOT_FOUND", "Please enter a valid email address"};
    if (store.AccountByEmail(email))
        throw Refusal{400, "USER_ALREADY_EXISTS", "User already exists."};
    CheckPassword(password);
    return store.AddAccount(email, HashPassword(password, options.passwordRounds),
                            RandomText(ShareKeyLength));
}

Account Backend::SignIn(const std::string& email, const std::string& password)
{
    const auto account = store.AccountByEmail(email);
    // An unknown address and a wrong password get the same refusal, so the reply does not tell
    // which it was.
    if (!account || !MatchesPassword(account->passwordHash, password)) {
        throw Refusal{401, "INVALID_USER_OR_PASSWORD",
                      "Your username or password was not recognized. If you've already created and confirmed "
                      "your account, please check your spelling and try again."};
    }
    return *account;
}

std::string Backend::TokenFor(std::int64_t accountId) const
{
    return IssueToken(accountId, tokenSecret);
}

std::optional<Account> Backend::AccountOfToken(const std::string& token)
{
    const auto id = VerifyToken(token, tokenSecret);
    // A token that verifies can still yield no account, since the store has the last word on the
    // id.
    return id ? store.AccountById(*id) : std::nullopt;
}

std::string Backend::LoginLink(std::int64_t accountId) const
{
    return "zelmo://login?jwtToken=" + TokenFor(accountId);
}

bool Backend::HasPlayedAnyGame(const Account& account)
{
    // The search stops at the first game played. CombinedApp is not asked about.
    return std::ranges::any_of(std::array{MazeGame, RestaurantGame, DefenceGame},
                               [&](const char* game) { return store.AccountHasPlayed(account.id, game); });
}

} // namespace zelmo::localserver
