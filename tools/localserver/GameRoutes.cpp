/*
 * Serves the games: opens sessions, hands a device's guest sessions to an account, tells whether a
 * device has played a game, and takes gzipped message batches. The handlers check headers, address
 * and body through Call, refuse by throwing, and touch the store only after the checks. A session
 * has to be opened first, because a batch is accepted only for a session id the store knows.
 */
#include "localserver/BatchCheck.h"
#include "localserver/Call.h"
#include "localserver/Encoding.h"
#include "localserver/Routes.h"

#include <set>

namespace zelmo::localserver {
namespace {

constexpr std::size_t SessionIdLength = 20;

constexpr int FirstMazeLesson = 0;

/// Several numbers name the maze's first lesson, which reports itself by the first of them.
int MazeLevelOf(int number)
{
    // 42 gives 0, for example, while a number outside the set, such as 7, stands for itself.
    static const std::set<int> firstLessonAliases = {3, 40, 42, 44, 45, 46, 47, 48, 49, 50};
    return firstLessonAliases.contains(number) ? FirstMazeLesson : number;
}

/// The maze plays a level once, at its first place in the list.
int LastMazeLevel(const std::vector<int>& numbers)
{
    std::set<int> seen;
    int last = FirstMazeLesson;
    // An empty list falls back to the default levels. The numbers 1, 3, 2, 40 give the levels 1,
    // 0, 2, 0; the second 0 is a repeat and does not count, so the last level is 2.
    for (int number : numbers.empty() ? Options().mazeLevels : numbers) {
        const int level = MazeLevelOf(number);
        if (seen.insert(level).second)
            last = level;
    }
    return last;
}

/// The maze goes on where the account left off: the levels it has completed are left out, unless that
/// leaves nothing, when it plays them all again. A guest plays them all.
std::vector<int> MazeLevelsToPlay(Backend& backend, const GameSession& session)
{
    const std::vector<int>& all = backend.options.mazeLevels;
    if (session.openedAsGuest)
        return all;

    const auto completed = backend.store.CompletedLevels(session.accountId, MazeGame);
    std::vector<int> remaining;
    // Completed levels are stored by the number the maze reports, so each listed number is
    // translated before the comparison, but the untranslated one is kept. With 3 and 5 listed and
    // level 0 completed, only 5 remains.
    for (int number : all) {
        if (std::ranges::count(completed, MazeLevelOf(number)) == 0)
            remaining.push_back(number);
    }
    return remaining.empty() ? all : remaining;
}

// Does the checks that user and guest sessions share and fills in what the request itself tells.
// Whose session it is, an account's or a guest's, is left for the caller to set before Open.
GameSession RequestedSession(const Call& call)
{
    call.RequireAppHeaders(AcceptV1);
    call.RequireHeader("Content-Type", JsonType);
    call.RequireHeaders({"Zelmo-Device-Id"});

    const Json body = call.BodyObject();
    GameSession session;
    session.id = RandomText(SessionIdLength);
    session.gameName = TextMember(body, "gameName");
    session.version = TextMember(body, "gameVersionName");
    session.deviceId = call.request.Header("Zelmo-Device-Id");
    RequireKnownGame(session.gameName);
    return session;
}

// Works out the session's last level, stores the session and answers with its new id. The session
// is a copy, so the level set here reaches the store but not the caller. A guest always gets an
// empty list of completed levels.
Reply Open(Backend& backend, GameSession session)
{
    Json reply = {{"gameSessionId", session.id}, {"completedLevels", Json::array()}};
    if (!session.openedAsGuest)
        reply["completedLevels"] = backend.store.CompletedLevels(session.accountId, session.gameName);
    if (session.gameName == MazeGame) {
        const std::vector<int> levels = MazeLevelsToPlay(backend, session);
        // The last level is taken from the very list that is sent, so it leaves out what the
        // account has completed.
        session.lastLevel = LastMazeLevel(levels);
        reply["levelList"] = levels;
    } else {
        const Options& options = backend.options;
        session.lastLevel =
            session.gameName == RestaurantGame ? options.lastRestaurantLevel : options.lastDefenceLevel;
    }
    backend.store.AddSession(session);
    return JsonReply(reply, 201);
}

Reply OpenUserSession(const Call& call)
{
    GameSession session = RequestedSession(call);
    session.accountId = call.Bearer().id;
    return Open(call.backend, session);
}

Reply OpenGuestSession(const Call& call)
{
    GameSession session = RequestedSession(call);
    // The stars in the address hold device, game and version in this order, and each must equal
    // what the header or the body says.
    if (call.arguments != std::vector{session.deviceId, session.gameName, session.version})
        throw Malformed("the address names another device, game or version than the request");
    session.openedAsGuest = true;
    return Open(call.backend, session);
}

Reply ClaimSessions(const Call& call)
{
    call.RequirePlatformHeaders(AcceptV1);
    call.RequireHeader("Zelmo-Device-Id", call.arguments[0]);
    call.RequireBody("null");
    // The token is resolved as an argument, before ClaimSessions is entered, so a refused token
    // leaves the sessions as they were.
    call.backend.store.ClaimSessions(call.arguments[0], call.Bearer().id);
    return JsonReply({{"success", "true"}});
}

Reply Eligibility(const Call& call)
{
    const std::string& deviceId = call.arguments[0];
    const std::string& gameName = call.arguments[1];
    call.RequirePlatformHeaders(AcceptV2);
    call.RequireSignature(call.backend.appKeys);
    call.RequireHeader("Zelmo-App-Name", gameName);
    call.RequireBody("null");
    // A device is eligible for a game as long as the store has no record of it playing that game.
    return JsonReply({{"eligible", !call.backend.store.DeviceHasPlayed(deviceId, gameName)}});
}

/// A guest's session needs no token, even after it has been claimed.
void RequireOwner(const Call& call, const GameSession& session)
{
    // Only a guest session without the header passes here. If a token is sent, it is checked even
    // for a guest session.
    if (session.openedAsGuest && call.request.Header("Authorization").empty())
        return;
    const Account sender = call.Bearer();
    // A session with no account yet takes messages from whichever account signs the request; once
    // it has one, a token must belong to that account.
    if (session.accountId != NoAccount && sender.id != session.accountId)
        throw Forbidden();
}

// Turns the request into a batch without looking at the store. The address gives the session id,
// the first and the last message number, in this order.
StoredBatch PostedBatch(const Call& call)
{
    call.RequireAppHeaders(AcceptV1);
    call.RequireHeader("Content-Type", "application/x-gzip");
    call.RequireHeader("Content-Encoding", "gzip");
    call.RequireHeaders({"meta-data"});

    const auto first = WholeNumber(call.arguments[1]);
    const auto last = WholeNumber(call.arguments[2]);
    if (!first || !last || *first < 0)
        throw Malformed("the range is not two message numbers", "INVALID_MESSAGES_RANGE");
    auto text = Gunzip(call.request.body);
    if (!text)
        throw Malformed("the body is not one whole gzip stream");
    return {call.arguments[0], *first, *last, call.request.Header("meta-data"), std::move(*text)};
}

// Looks up the session before the owner check, which needs it, and checks the messages before the
// store is asked about their numbers. A batch is stored only if no earlier one overlaps its range.
Reply TakeBatch(const Call& call)
{
    Store& store = call.backend.store;
    const StoredBatch batch = PostedBatch(call);
    const auto session = store.SessionById(batch.sessionId);
    if (!session)
        throw Refusal{404, "GAME_SESSION_NOT_FOUND"};
    RequireOwner(call, *session);
    const auto messages = CheckedMessages(batch);

    const auto earlier = store.BatchesOverlapping(batch.sessionId, batch.firstNumber, batch.lastNumber);
    if (earlier.empty()) {
        store.AddBatch(batch, messages);
        return JsonReply({{"success", "true"}}, 201);
    }
    // A client that lost the reply to a stored batch and sends it again ends up here. The unpacked
    // texts are compared, so a different compression of the same messages still counts as the
    // same. If 0 to 4 are stored, a batch for 3 to 7 with another text is refused below instead.
    if (earlier.front().text == batch.text)
        throw Refusal{409, "MESSAGES_ALREADY_STORED"};
    throw Malformed("other messages are stored under these numbers", "INVALID_MESSAGES_RANGE");
}

/// The log-collection service's input. The copies are checked, not kept.
Reply TakeBackupCopy(const Call& call)
{
    if (call.arguments[0] != call.backend.backupInputToken)
        throw Malformed("the input token is wrong");
    const Json copy = call.BodyObject();
    for (const char* name : {"currentUID", "currentSessionHash", "logmessage"}) {
        if (TextMember(copy, name).empty())
            throw Malformed(std::string("the member ") + name + " is empty");
    }
    return JsonReply({{"response", "ok"}});
}

} // namespace

// Each star in a pattern becomes one entry of the call's arguments, counted from 0. Moving a star
// means changing the indexes in its handler: in TakeBatch's pattern 0 is the session, 1 the first
// number and 2 the last.
std::vector<Route> GameRoutes()
{
    return {
        {"POST", "/gamesessions", OpenUserSession},
        {"POST", "/gamesessions/devices/*/*/*", OpenGuestSession},
        {"POST", "/gamesessions/devices/*/claim", ClaimSessions},
        {"GET", "/gamesessions/devices/*/*/*/eligibility", Eligibility},
        {"POST", "/gamesessions/*/messages/from/*/to/*", TakeBatch},
        {"POST", "/inputs/*", TakeBackupCopy},
    };
}

} // namespace zelmo::localserver
