/*
 * Sends one signed request to create a user and prints the reply. `Main` goes ahead only if a
 * secret key is set, and hands `PrintReply` to `Http::Send` as the callback.
 */
#include "debug/trials/ZelmoAPITest.h"

#include "core/Settings.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "server/ApiNames.h"
#include "server/Signer.h"

#include <nlohmann/json.hpp>

namespace zelmo {

namespace {

HttpRequest CreateUserRequest(const Settings& settings)
{
    const Settings::Developer& developer = settings.developer;
    const nlohmann::json body{{"email", developer.testEmail}, {"password", developer.testPassword}};
    HttpRequest request{
        .method = HttpMethod::Post, .url = settings.hosts.api + "/users", .body = body.dump()};
    // The signature is made from the method and the URL, so the URL must be final by now. This
    // assignment replaces the whole set of headers, so the others have to be added after it.
    request.headers = Signer{developer.apiAccessKey, developer.apiSecretKey}.Headers("POST", request.url);
    request.SetHeader(api::CONTENTTYPE_HEADER_NAME, api::CONTENTTYPE_HEADER);
    request.SetHeader(api::ACCEPT_HEADER_NAME, api::ACCEPT_HEADER);
    return request;
}

void PrintReply(const HttpResponse& reply)
{
    if (reply.Finished())
        fmt::print("{}\n", reply.body);
    else
        Log::Error("The API test got no reply: {}", reply.error);
    // Shows the reply at once even where the output is buffered.
    std::fflush(stdout);
}

} // namespace

void ZelmoAPITest::Main()
{
    if (Settings::Current().developer.apiSecretKey.empty())
        Log::Error("The settings have no \"developer/apiSecretKey\"");
    else
        Http::Send(CreateUserRequest(Settings::Current()), PrintReply);
}

} // namespace zelmo
