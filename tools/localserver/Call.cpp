/*
 * Implements the request checks that routes share, and the helpers that read JSON members and
 * build replies. The checks build on one another: RequirePlatformHeaders starts with
 * RequireAppHeaders, and BearerNamedInPath with Bearer. A failed check leaves by a thrown Refusal,
 * so the code after it may rely on what was checked.
 */
#include "localserver/Call.h"

#include "localserver/Encoding.h"

#include <fmt/format.h>

namespace zelmo::localserver {
namespace {

bool IsKnownGame(const std::string& name)
{
    // Case matters here. CombinedApp counts as a game too, unlike in Backend::HasPlayedAnyGame.
    return name == MazeGame || name == RestaurantGame || name == DefenceGame || name == CombinedApp;
}

} // namespace

void Call::RequireHeaders(std::initializer_list<const char*> names) const
{
    for (const char* name : names) {
        if (request.Header(name).empty())
            throw Malformed(fmt::format("the header {} is missing or empty", name));
    }
}

void Call::RequireHeader(const char* name, const std::string& value) const
{
    if (request.Header(name) != value)
        throw Malformed(fmt::format("the header {} is not {}", name, value));
}

void Call::RequireBody(const std::string& body) const
{
    if (request.body != body)
        throw Malformed("the body is not " + body);
}

void Call::RequireAppHeaders(const char* accept) const
{
    // Each header has its own error code, and the order decides which one is reported: a request
    // that lacks them all gets ACCEPT_HEADER_REQUIRED.
    if (request.Header("Accept").empty())
        throw Malformed("the header Accept is missing", "ACCEPT_HEADER_REQUIRED");
    if (request.Header("Accept") != accept)
        throw Malformed(fmt::format("the header Accept is not {}", accept), "API_VERSION_IS_NOT_SUPPORTED");
    if (!IsKnownGame(request.Header("Zelmo-App-Name")))
        throw Malformed("the header Zelmo-App-Name names no app", "APP_NOT_FOUND");
    if (request.Header("Zelmo-App-Version-Name").empty())
        throw Malformed("the header Zelmo-App-Version-Name is missing", "APP_VERSION_NOT_FOUND");
    RequireHeaders({"Zelmo-App-Id"});
}

void Call::RequirePlatformHeaders(const char* accept) const
{
    RequireAppHeaders(accept);
    RequireHeader("Content-Type", JsonType);
    RequireHeaders({"Accept-Language", "Zelmo-Device-Id"});
}

void Call::RequireSignature(const KeyPair& keys) const
{
    // The timestamp's age is not judged, because tests run on a clock of their own.
    const std::string timestamp = request.Header("Zelmo-Timestamp");
    // The signature is computed only once the access key fits and the timestamp is a whole number.
    // It covers the address without the staging prefix, so a client signs a staging request as if
    // it went to production.
    const bool holds = request.Header("Zelmo-Api-Access-Key") == keys.accessKey && WholeNumber(timestamp) &&
                       MatchesSignature(request.Header("Zelmo-Signature"), keys, timestamp, request.method,
                                        backend.address + productionPath);
    if (!holds) {
        throw Refusal{401, "UNAUTHORIZED_API_ACCESS_KEY", "The server does not know this app's key.",
                      "the access key, timestamp or signature is wrong"};
    }
}

Account Call::Bearer() const
{
    const auto words = Split(request.Header("Authorization"), ' ');
    // The header must be exactly two words, the first of them "Bearer" in this case. The count is
    // tested first, so the indexing stays within the list.
    const auto account =
        words.size() == 2 && words[0] == "Bearer" ? backend.AccountOfToken(words[1]) : std::nullopt;
    if (!account)
        throw Refusal{401, "HTTP/1.1 400 NOT_LOGGED_IN", "Please sign in again."};
    return *account;
}

Account Call::BearerNamedInPath() const
{
    Account account = Bearer();
    // WholeNumber gives an optional, and an empty one equals no id, so /users/abc is forbidden
    // like another user's id. A missing or bad token has already led to a 401 in Bearer. The
    // route's pattern must have a "*", or at(0) throws.
    if (WholeNumber(arguments.at(0)) != account.id)
        throw Forbidden();
    return account;
}

Json Call::BodyObject() const
{
    Json body = Json::parse(request.body, nullptr, false);
    // An array, a bare text, null and broken JSON are all refused here, so routes can look up
    // members by name.
    if (!body.is_object())
        throw Malformed("the body is not a JSON object");
    return body;
}

Reply JsonReply(const Json& body, int status)
{
    // By default dump throws on text that is not valid UTF-8. The replace handler writes a
    // replacement character, so bad bytes in a name do not cost the whole reply. The -1 keeps the
    // JSON on one line.
    return {status, body.dump(-1, ' ', false, Json::error_handler_t::replace), JsonType};
}

std::string TextMember(const Json& object, const char* name)
{
    const auto member = object.find(name);
    // An empty text passes, so a caller that needs content must test for it.
    if (member == object.end() || !member->is_string())
        throw Malformed(fmt::format("the member {} is missing or not a text", name));
    return *member;
}

void RequireKnownGame(const std::string& gameName)
{
    if (!IsKnownGame(gameName))
        throw Malformed("there is no game called " + gameName, "GAME_NOT_FOUND");
}

Refusal Forbidden()
{
    // The refusal is returned and not thrown, so the caller has to write the throw.
    return {403, "YOU_DO_NOT_HAVE_PERMISSION_TO_ACCESS_THIS_RESOURCE", "This belongs to another account.",
            "the token is another account's"};
}

} // namespace zelmo::localserver
