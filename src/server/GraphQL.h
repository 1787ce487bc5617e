#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

/// The texts of the two GraphQL requests, and how a reply is judged.
namespace zelmo::GraphQL {

inline constexpr auto UserQuery =
    "{me {id email shareKey}myAppliedJobs {id title requiredGames {id gameName}}"
    "myGameStatuses {px {playStatus}zb {playStatus}df {playStatus}}}";

inline constexpr auto NoDataText = "Graph Error: no data returned";

std::string JobApplication(int jobId, const std::string& accessKey);

struct Reply {
    std::string error;   ///< for the user; empty when the reply is good
    nlohmann::json data; ///< of a good reply
};

Reply ReadReply(std::string_view body);

} // namespace zelmo::GraphQL
