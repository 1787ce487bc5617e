#pragma once

#include "server/UserAuthenticator.h"
#include "server/WebHelper.h"

namespace zelmo {

/// One REST request of the account client, with its outcome.
struct UserAuthenticator::Request {
    HttpMethod method;
    std::string url;
    std::string body;
    HeaderTable headers;
    int usersForgotten; ///< the client's count when the request was made
    WebHelper helper;

    /// Leaves out every header but these.
    void KeepHeaders(std::initializer_list<std::string_view> names);
    Routine Send(bool useStaging);
    bool EndedInError() const { return helper.GetStatus() == WebHelper::STATUS_Error; }
};

inline constexpr auto BlankCredentialsText = "Email and Password cannot be blank.";

/// The text of a body whose members keep their order. Bytes that are not UTF-8 are replaced.
std::string BodyText(const nlohmann::ordered_json& body);

} // namespace zelmo
