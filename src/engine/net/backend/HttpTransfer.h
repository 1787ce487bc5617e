#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <optional>

namespace zelmo {

/// One request in the hands of libcurl, from its checks to its outcome.
class HttpTransfer {
public:
    /// Joins the set of transfers, unless the request is not allowed: then it has ended already.
    HttpTransfer(CURLM* transfers, HttpRequest toSend);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Lets every transfer of the set do what it can without blocking, and ends those that are over.
    static void AdvanceAll(CURLM* transfers);

    bool HasEnded() const { return response.has_value(); }
    HttpResponse TakeResponse() { return std::move(*response); }

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void SetConnection();
    void SetMethodAndBody();
    void SetHeaders();
    void End(CURLcode code);
    HttpOutcome OutcomeOf(CURLcode code) const;

    CURLM* multi;
    HttpRequest request;
    CURL* handle = nullptr;
    curl_slist* headerLines = nullptr;
    std::string received;
    std::optional<HttpResponse> response;
};

} // namespace zelmo
