/*
 * Sends an HTTP request and turns what comes back into a final status, a JSON object and error
 * texts. The three public senders differ only in the method they pass to `Send`, which fills in
 * the request, posts it with a callback and sets the status to in progress. `apipost2response` is
 * that callback: it takes a transport failure or a reply, and sets the status last, which is what
 * `Answer` waits for.
 */
#include "server/WebHelper.h"

#include "core/Settings.h"
#include "server/JsonReading.h"
#include "server/ServerErrors.h"

#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

constexpr float ConnectSeconds = 5;
constexpr float RequestSeconds = 10;

/// The server's way of saying that there is no error code.
constexpr auto NoErrorCode = "Null";

bool MayNameAnError(int statusCode)
{
    return statusCode == 400 || statusCode == 401 || statusCode == 500;
}

std::string TransportErrorText(const HttpResponse& response)
{
    switch (response.outcome) {
    case HttpOutcome::NoSuchHost:
    case HttpOutcome::ConnectionRefused:
    case HttpOutcome::ConnectTimedOut:
        return ERROR_NO_CONNECTION;
    case HttpOutcome::TimedOut:
        return ERROR_TIMED_OUT;
    case HttpOutcome::Aborted:
        return "Request cancelled";
    default:
        Log::Info("WH: the transfer failed: {}", response.error);
        return ERROR_CONNECTION_FAILED;
    }
}

} // namespace

Routine WebHelper::APIGet(std::string url, std::string payload, HeaderTable headers, bool useStaging)
{
    return Send(HttpMethod::Get, std::move(url), std::move(payload), std::move(headers), useStaging);
}

Routine WebHelper::APIPost2(std::string url, std::string payload, HeaderTable headers, bool useStaging)
{
    return Send(HttpMethod::Post, std::move(url), std::move(payload), std::move(headers), useStaging);
}

Routine WebHelper::APIPatch(std::string url, std::string payload, HeaderTable headers, bool useStaging)
{
    return Send(HttpMethod::Patch, std::move(url), std::move(payload), std::move(headers), useStaging);
}

Wait WebHelper::Answer() const
{
    // The condition reads this helper's status, so the helper has to outlive the wait. Before any
    // request the status is `STATUS_Init`, which ends the wait at once.
    return Until([this] { return status != STATUS_InProgress; });
}

bool WebHelper::Succeeded() const
{
    return status == STATUS_Complete && statusCode >= 200 && statusCode < 300;
}

std::string WebHelper::DescribeFailure() const
{
    if (status == STATUS_Error)
        return errorMessage.empty() ? errorDetail : errorMessage;

    // A request can complete and still have failed: a 404 gets here with `STATUS_Complete`, and
    // its body may hold an explanation.
    const std::string explanation =
        responseTable ? TextOf(*responseTable, api::ERROR_RESPONSE_FIELD_NAME) : "";
    return explanation.empty() ? UnexplainedErrorText() : explanation;
}

// Reads `errorMessage` for an outdated version, so that has to be set first. A code without a text
// of its own comes back unchanged.
std::string WebHelper::DecodeErrorStatus(const std::string& headerToDecode) const
{
    // Only the server knows what to say about an outdated version.
    if (headerToDecode == "DEPRECATED_GAME_VERSION" && !errorMessage.empty())
        return errorMessage;
    return UserTextOfErrorCode(headerToDecode).value_or(headerToDecode);
}

std::string WebHelper::StagingAddress(const std::string& url)
{
    const Settings::Hosts& production = Settings::Current().hosts;
    const Settings::Hosts& staging = Settings::Current().stagingHosts;
    const std::pair<const std::string&, const std::string&> twins[] = {
        {production.api, staging.api},
        {production.accountApi, staging.accountApi},
        {production.graphQL, staging.api}, // in staging the API host also answers GraphQL
    };
    // The slash makes the whole host match: a host ending in ".com" does not match an address that
    // goes on with ".community". The path and the query are carried over as they are.
    for (const auto& [host, twin] : twins)
        if (url.starts_with(host + "/"))
            return twin + url.substr(host.size());
    return url;
}

Routine WebHelper::Send(HttpMethod method, std::string url, std::string payload, HeaderTable headers,
                        bool useStaging)
{
    // The status stays as it was, so on a new helper `Answer` does not wait for a reply that
    // cannot come.
    if (url.empty())
        co_return;

    HttpRequest request;
    request.method = method;
    request.url = useStaging ? StagingAddress(url) : url;
    request.body = std::move(payload);
    request.connectTimeout = ConnectSeconds;
    request.timeout = RequestSeconds;
    for (auto& [name, value] : headers)
        request.SetHeader(std::move(name), std::move(value));

    if (method == HttpMethod::Get)
        Log::Info("Getting Bytes");
    // The callback holds a `Ref` and tests it, because the helper may be destroyed before the
    // reply arrives.
    Http::Send(std::move(request), [helper = Ref(*this)](const HttpResponse& response) {
        if (helper)
            helper->apipost2response(response);
    });
    status = STATUS_InProgress;
    if (method == HttpMethod::Get)
        Log::Info("APIGet Request posted. waiting...");

    // The helper may be gone after this wait.
    co_await NextFrame();
}

void WebHelper::apipost2response(const HttpResponse& response)
{
    Log::Info("API POST 2 RESPONSE RECEIVED");
    errorMessage.clear();
    if (response.Finished())
        ReadReply(response);
    else
        errorMessage = TransportErrorText(response);
    Log::Info("{} {}", errorMessage, errorDetail);

    // The code "Null" counts as no error. A 400 with that code, no text for it and no message thus
    // ends as `STATUS_Complete`, while `Succeeded` is still false.
    if (!errorMessage.empty() || (!errorDetail.empty() && errorDetail != NoErrorCode)) {
        Log::Info("WH: errors found");
        status = STATUS_Error;
    } else {
        Log::Info("WH: no http errors found");
        responseText = response.body;
        status = STATUS_Complete;
    }
    Log::Info("helper finished. Error message: {} status: {}", errorMessage, static_cast<unsigned>(status));
}

void WebHelper::ReadReply(const HttpResponse& response)
{
    statusCode = response.status;
    // An empty body becomes an empty object, so that a reply without content still has a table to
    // read.
    auto table = response.body.empty() ? nlohmann::json::object() : ParseJsonObject(response.body);
    if (table.is_object())
        responseTable = std::make_shared<const nlohmann::json>(std::move(table));
    if (MayNameAnError(statusCode))
        ReadServerError();
}

void WebHelper::ReadServerError()
{
    if (!responseTable) {
        errorMessage = UnexplainedErrorText();
        return;
    }
    errorMessage = TextOf(*responseTable, api::ERROR_RESPONSE_FIELD_NAME);
    const std::string code = TextOf(*responseTable, api::ERROR_RESPONSE_FIELD_NAME2);
    Log::Info("error message from server: {} && error detail: {}", errorMessage, code);
    // Decoded after `errorMessage` is filled, since `DecodeErrorStatus` may return that message.
    errorDetail = DecodeErrorStatus(code);
}

} // namespace zelmo
