#pragma once

#include "localserver/Credentials.h"
#include "localserver/Options.h"
#include "localserver/Store.h"

namespace zelmo::localserver {

/// Thrown by a route that turns its request down.
struct Refusal {
    int status;
    std::string code;
    std::string userMessage = {};
    std::string complaint = {}; ///< what the client got wrong; empty when it is the user's mistake
};

/// The refusal of a request that a correct client would never send.
Refusal Malformed(std::string complaint, std::string code = "INVALID_PARAMETER");

/// What all routes share: the store, the secrets and the rules of accounts.
class Backend {
public:
    Backend(Options options, std::string address);

    /// Throws a `Refusal` for an unfit or taken e-mail address and for a weak password.
    Account SignUp(const std::string& email, const std::string& password);
    /// Throws a `Refusal` unless the two belong together.
    Account SignIn(const std::string& email, const std::string& password);

    std::string TokenFor(std::int64_t accountId) const;
    std::optional<Account> AccountOfToken(const std::string& token);
    /// The link that hands a sign-in to the app.
    std::string LoginLink(std::int64_t accountId) const;
    bool HasPlayedAnyGame(const Account& account);

    Options options;
    const std::string address; ///< scheme, host and port
    Store store;
    const KeyPair appKeys;
    const KeyPair developerKeys;         ///< for the developer tools' own requests
    const std::string campaignAccessKey; ///< opens the sample job to the developer tools
    const std::string backupInputToken;

private:
    const std::string tokenSecret;
};

} // namespace zelmo::localserver
