/*
 * Serves the talent lists, the list of games an account has played, and the talents' badge
 * pictures. The three user routes go through SignedRequester, which checks headers, signature and
 * body and yields the account that the path names; the picture route takes no such step. A talent
 * list holds addresses of the picture route, so PictureName both builds these names and recognises
 * them.
 */
#include "localserver/Call.h"
#include "localserver/Routes.h"
#include "localserver/Samples.h"
#include "localserver/TalentPicture.h"

namespace zelmo::localserver {
namespace {

// Starts with a space because TalentList joins it straight onto the description.
constexpr const char* SampleNotice = " This is a sample and says nothing about you.";

std::string PictureName(const SampleTalent& talent)
{
    return std::to_string(talent.id) + ".png";
}

Account SignedRequester(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV2);
    call.RequireSignature(call.backend.appKeys);
    call.RequireBody("null");
    return call.BearerNamedInPath();
}

Json TalentList(const Call& call, bool super)
{
    Json list = Json::array();
    // The request is checked even when the list stays empty. An account that has played no game
    // gets an empty array, not a refusal.
    if (!call.backend.HasPlayedAnyGame(SignedRequester(call)))
        return list;

    for (const SampleTalent& talent : SampleTalents()) {
        if (talent.super != super)
            continue;
        list.push_back({{"zelmoId", talent.id},
                        {"title", talent.title},
                        {"description", std::string(talent.description) + SampleNotice},
                        {"stars", talent.stars},
                        {"imageUrlLarge", call.backend.address + "/pictures/" + PictureName(talent)}});
    }
    return list;
}

Reply Talents(const Call& call)
{
    return JsonReply({{"zelmos", TalentList(call, false)}});
}

Reply SuperTalents(const Call& call)
{
    return JsonReply({{"superzelmos", TalentList(call, true)}});
}

Reply Picture(const Call& call)
{
    // The requested name is only compared with the samples' names and never opened as a path. For
    // id 7 only "7.png" matches; "07.png" ends in the 404.
    for (const SampleTalent& talent : SampleTalents()) {
        if (PictureName(talent) == call.arguments[0])
            return {200, DrawTalentPicture(talent), "image/png"};
    }
    throw Refusal{404, "NOT_FOUND"};
}

Reply GamesInformation(const Call& call)
{
    const Account account = SignedRequester(call);
    Json games = Json::array();
    for (const char* game : {MazeGame, RestaurantGame, DefenceGame})
        games.push_back(
            {{"gameName", game}, {"played", call.backend.store.AccountHasPlayed(account.id, game)}});
    return JsonReply({{"games", games}});
}

} // namespace

std::vector<Route> TalentRoutes()
{
    return {
        {"GET", "/users/*/zelmos", Talents},
        {"GET", "/users/*/superzelmos", SuperTalents},
        {"GET", "/users/*/gameinformation", GamesInformation},
        {"GET", "/pictures/*", Picture},
    };
}

} // namespace zelmo::localserver
