#pragma once

#include "engine/net/Http.h"
#include "engine/scene/Routine.h"
#include "server/ApiNames.h"

#include <nlohmann/json_fwd.hpp>

namespace zelmo {

/// Names and values in the order of sending. A later entry replaces an earlier one of the same name.
using HeaderTable = std::vector<std::pair<std::string, std::string>>;

/// Carries one request to the REST API or the account API, and holds its outcome. A request whose helper is
/// dropped still goes out; its reply is then ignored.
///
///     WebHelper helper;
///     co_await helper.APIPost2(url, body, headers, useStaging);
///     co_await helper.Answer();
class WebHelper : public Tracked {
public:
    enum Status : unsigned {
        STATUS_Init,
        STATUS_InProgress,
        STATUS_Error,    ///< a transport failure, or a 400, 401 or 500 that names an error
        STATUS_Complete, ///< any other reply, whatever its status code: see `Succeeded`
    };

    /// These send at once and end a frame later, usually before the reply. An empty address sends nothing.
    Routine APIGet(std::string url, std::string payload, HeaderTable headers, bool useStaging);
    Routine APIPost2(std::string url, std::string payload, HeaderTable headers, bool useStaging);
    Routine APIPatch(std::string url, std::string payload, HeaderTable headers, bool useStaging);
    /// Waits while the request is in progress.
    Wait Answer() const;

    Status GetStatus() const { return status; }
    /// The reply's HTTP status code, in either final state; 0 when no reply came.
    int GetStatusCode() const { return statusCode; }
    /// Completed with a 2xx status code.
    bool Succeeded() const;

    /// The reply's JSON object (an empty one for an empty body), or null. Read it with JsonReading.h.
    const nlohmann::json* GetResponseTable() const { return responseTable.get(); }
    /// The body of a request that completed.
    const std::string& GetHTTPResponseDataAsText() const { return responseText; }
    const std::string& GetErrorMessage() const { return errorMessage; }
    /// The server's error code, or its text for the user where there is one.
    const std::string& GetErrorDetail() const { return errorDetail; }
    /// The best text there is for a request that failed in any way. Never empty.
    std::string DescribeFailure() const;

    std::string DecodeErrorStatus(const std::string& headerToDecode) const;

    /// The address on the staging twin of its host. One on another host stays as it is.
    static std::string StagingAddress(const std::string& url);

private:
    Routine Send(HttpMethod method, std::string url, std::string payload, HeaderTable headers,
                 bool useStaging);
    void apipost2response(const HttpResponse& response);
    void ReadReply(const HttpResponse& response);
    void ReadServerError();

    Status status = STATUS_Init;
    int statusCode = 0;
    std::shared_ptr<const nlohmann::json> responseTable;
    std::string responseText;
    std::string errorMessage;
    std::string errorDetail;
};

} // namespace zelmo
