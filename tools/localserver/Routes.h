#pragma once

#include "localserver/Exchange.h"

#include <vector>

namespace zelmo::localserver {

class Backend;
struct Call;

/// Every address is also served under this prefix, as its own staging twin.
inline constexpr std::string_view StagingPrefix = "/staging";

struct Route {
    const char* method;
    const char* pattern; ///< a path in which "*" stands for one segment
    Reply (*serve)(const Call&);
};

std::vector<Route> AccountRoutes();
std::vector<Route> GameRoutes();
std::vector<Route> GraphRoutes();
std::vector<Route> PageRoutes();
std::vector<Route> TalentRoutes();

struct Outcome {
    Reply reply;
    std::string complaint = {}; ///< how the request broke the protocol, if it did
};

/// Passes the request to its route, and turns a refusal into an error reply.
Outcome Serve(Backend& backend, const Request& request);

} // namespace zelmo::localserver
