#include "engine/net/backend/HttpTransfer.h"

#include "engine/net/Url.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

namespace zelmo {
namespace {

using Header = std::pair<std::string, std::string>;

bool IsValid(const Header& header)
{
    const auto breaksName = [](unsigned char c) { return c <= ' ' || c > '~' || c == ':' || c == ';'; };
    const auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    const auto& [name, value] = header;
    return !name.empty() && std::ranges::none_of(name, breaksName) && std::ranges::none_of(value, breaksLine);
}

/// Why the request must not be sent, or null.
const char* ObjectionTo(const HttpRequest& request)
{
    if (!Url::IsSecure(request.url))
        return "The address is not a secure web address";
    if (!std::ranges::all_of(request.headers, IsValid))
        return "A header holds a character that is not allowed";
    return nullptr;
}

const char* NameOf(HttpMethod method)
{
    if (method == HttpMethod::Get)
        return "GET";
    return method == HttpMethod::Post ? "POST" : "PATCH";
}

/// Never 0, which libcurl takes for "no limit".
long Milliseconds(float seconds)
{
    return std::max(1L, std::lround(seconds * 1000));
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* transfers, HttpRequest toSend)
    : multi(transfers), request(std::move(toSend))
{
    if (const char* objection = ObjectionTo(request)) {
        response = {.outcome = HttpOutcome::NotAllowed, .error = objection};
        return;
    }
    handle = curl_easy_init();
    curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    SetConnection();
    SetMethodAndBody();
    SetHeaders();
    if (curl_multi_add_handle(multi, handle) != CURLM_OK)
        End(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer()
{
    if (!handle)
        return;
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerLines);
}

void HttpTransfer::AdvanceAll(CURLM* transfers)
{
    int count = 0;
    curl_multi_perform(transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<HttpTransfer*>(transfer)->End(message->data.result);
    }
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer)
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    if (self.received.size() + length > self.request.maxReplyBytes)
        return CURL_WRITEFUNC_ERROR;
    self.received.append(bytes, length);
    return length;
}

void HttpTransfer::SetConnection()
{
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
    // Otherwise a time-out waits, on the main thread, for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    // Parsing the file of all authorities takes a whole frame for each connection. The system's folder holds
    // the same ones, and only the one that is needed is read.
    if (curl_version_info(CURLVERSION_NOW)->capath)
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    // Plain http must not leave this machine by way of a proxy.
    if (Url::Scheme(request.url) == "http")
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void HttpTransfer::SetMethodAndBody()
{
    if (request.method == HttpMethod::Get && request.body.empty())
        return;
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, NameOf(request.method));
}

/// libcurl sends "Name;" as a header without a value, and takes "Name:" as an order to leave its own out.
void HttpTransfer::SetHeaders()
{
    const auto append = [this](const std::string& line) {
        headerLines = curl_slist_append(headerLines, line.c_str());
    };
    for (const auto& [name, value] : request.headers)
        append(value.empty() ? name + ";" : name + ": " + value);
    for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
        const auto isGiven = [&](const Header& given) {
            return strcasecmp(given.first.c_str(), name.c_str()) == 0;
        };
        if (std::ranges::none_of(request.headers, isGiven))
            append(name + ":");
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
}

void HttpTransfer::End(CURLcode code)
{
    if (code != CURLE_OK) {
        const char* error = code == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(code);
        response = {.outcome = OutcomeOf(code), .error = error};
        return;
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response = {
        .outcome = HttpOutcome::Finished, .status = static_cast<int>(status), .body = std::move(received)};
}

HttpOutcome HttpTransfer::OutcomeOf(CURLcode code) const
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpOutcome::NoSuchHost;
    case CURLE_COULDNT_CONNECT:
        return HttpOutcome::ConnectionRefused;
    case CURLE_OPERATION_TIMEDOUT: {
        // A connection has a port at this end. The server took it, even if it then answered nothing, not
        // even the secure handshake.
        long localPort = 0;
        curl_easy_getinfo(handle, CURLINFO_LOCAL_PORT, &localPort);
        return localPort > 0 ? HttpOutcome::TimedOut : HttpOutcome::ConnectTimedOut;
    }
    default:
        return HttpOutcome::Failed;
    }
}

} // namespace zelmo
