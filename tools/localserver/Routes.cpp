/*
 * Answers a request with the first route whose pattern and method both fit. Serve calls Dispatch,
 * which strips the staging prefix and tries the routes through Match. Handlers report errors by
 * throwing a Refusal, and Serve turns that or a standard exception into a JSON reply, with any
 * complaint beside it.
 */
#include "localserver/Routes.h"

#include "localserver/Call.h"
#include "localserver/Encoding.h"

namespace zelmo::localserver {
namespace {

std::vector<Route> AllRoutes()
{
    std::vector<Route> all;
    for (const auto& family : {AccountRoutes(), GameRoutes(), GraphRoutes(), PageRoutes(), TalentRoutes()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

/// The arguments of a path that fits the pattern.
std::optional<std::vector<std::string>> Match(const char* pattern, const std::string& path)
{
    const auto wanted = Split(pattern, '/');
    const auto given = Split(path, '/');
    if (wanted.size() != given.size())
        return std::nullopt;

    std::vector<std::string> arguments;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        if (wanted[index] == "*" && !given[index].empty())
            arguments.push_back(PercentDecoded(given[index]));
        else if (wanted[index] != given[index])
            return std::nullopt;
    }
    return arguments;
}

Reply Dispatch(Backend& backend, const Request& request)
{
    // Built once, on the first request.
    static const std::vector<Route> routes = AllRoutes();

    const std::string path =
        request.path.substr(request.path.starts_with(StagingPrefix) ? StagingPrefix.size() : 0);
    for (const Route& route : routes) {
        const auto arguments = Match(route.pattern, path);
        // A known path with the wrong method falls through to the 404 below.
        if (arguments && request.method == route.method)
            return route.serve({backend, request, path, *arguments});
    }
    throw Refusal{404, "NOT_FOUND", "There is nothing at this address."};
}

Outcome Refuse(const Refusal& refusal)
{
    Json body = {{"message", refusal.code}};
    if (!refusal.userMessage.empty())
        body["defaultUserMessage"] = refusal.userMessage;
    if (!refusal.complaint.empty())
        body["complaint"] = refusal.complaint;
    return {JsonReply(body, refusal.status), refusal.complaint};
}

} // namespace

Outcome Serve(Backend& backend, const Request& request)
{
    try {
        return {Dispatch(backend, request)};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const std::exception& failure) {
        // The exception's text becomes the complaint, so it reaches both the reply body and the
        // outcome.
        return Refuse({500, "Internal Server Error", "The server ran into a problem.", failure.what()});
    }
}

} // namespace zelmo::localserver
