#pragma once

#include "localserver/Backend.h"
#include "localserver/Exchange.h"

#include <nlohmann/json.hpp>

namespace zelmo::localserver {

using Json = nlohmann::json;

inline constexpr const char* JsonType = "application/json";
inline constexpr const char* AcceptV1 = "application/vnd.zelmo.api-v1+json";
inline constexpr const char* AcceptV2 = "application/vnd.zelmo.api-v2+json";

/// A request on its way through a route, with the checks that routes share. A check that fails throws a
/// `Refusal`.
struct Call {
    Backend& backend;
    const Request& request;
    std::string productionPath;         ///< the path without a staging prefix
    std::vector<std::string> arguments; ///< the decoded segments that the route's "*" stood for

    void RequireHeaders(std::initializer_list<const char*> names) const;
    void RequireHeader(const char* name, const std::string& value) const;
    void RequireBody(const std::string& body) const;
    /// The media type of the reply and the app's name, version and id.
    void RequireAppHeaders(const char* accept) const;
    /// Those, and the content type, language and device id.
    void RequirePlatformHeaders(const char* accept) const;
    void RequireSignature(const KeyPair& keys) const;

    /// The account whose web token came as the bearer credential.
    Account Bearer() const;
    /// The same, which must also be the user that the first argument names.
    Account BearerNamedInPath() const;
    Json BodyObject() const;
};

Reply JsonReply(const Json& body, int status = 200);
/// A member that must be there and be a text.
std::string TextMember(const Json& object, const char* name);
void RequireKnownGame(const std::string& gameName);
Refusal Forbidden();

} // namespace zelmo::localserver
