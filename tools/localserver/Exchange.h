#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zelmo::localserver {

/// A request as it came over the wire.
struct Request {
    std::string method;
    std::string path;                           ///< still percent-encoded, without the query
    std::map<std::string, std::string> headers; ///< by their names as spelt; empty ones are left out
    std::string body;

    /// The value of a header in any spelling, or empty text.
    std::string Header(std::string_view name) const;
};

/// What the server answers. Status 0 closes the connection without a word.
struct Reply {
    int status = 0;
    std::string body = {};
    std::string contentType = "application/json";
};

} // namespace zelmo::localserver
