/*
 * Runs the server inside the calling program and lets that program steer and inspect it. Requests
 * arrive in Running::Handle on the listener's threads, while the public methods come from the
 * caller's; they share the backend, the fault plan and the recorded requests under one mutex.
 * Handle draws a fault, serves the request unless the fault prevents it, and notes the outcome.
 */
#include "localserver/LocalServer.h"

#include "localserver/AppSettings.h"
#include "localserver/Backend.h"
#include "localserver/HttpListener.h"
#include "localserver/Routes.h"

#include <condition_variable>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zelmo::localserver {
namespace {

/// How often a held request looks whether its client is still there.
constexpr std::chrono::milliseconds HoldInterval{5};

std::string Describe(const RecordedRequest& request)
{
    return fmt::format("{} {}: {}", request.method, request.path, request.complaint);
}

std::vector<nlohmann::json> Parsed(const std::vector<std::string>& texts)
{
    std::vector<nlohmann::json> values;
    for (const std::string& text : texts)
        values.push_back(nlohmann::json::parse(text));
    return values;
}

} // namespace

/// The server's parts. One lock guards them all, so requests are served one at a time.
class LocalServer::Running {
public:
    // The listener is declared before the backend, so its port is known when the address is made,
    // even if port 0 was asked for. It opens only here, after all members exist, because Handle
    // uses them as soon as a request comes in.
    explicit Running(const Options& options)
        : listener(options.port, std::bind_front(&Running::Handle, this)),
          backend(options, fmt::format("http://127.0.0.1:{}", listener.Port()))
    {
        listener.Open();
    }

    // Members are destroyed in reverse order, the mutex first, so the handlers must have ended
    // before that begins.
    ~Running() { listener.Close(); }

    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex); }

    HttpListener listener;
    Backend backend;
    FaultPlan faults;
    // Shared, because Handle completes a record after adding it. While a request is held the lock
    // is free, and ForgetRequests may drop the list's reference meanwhile.
    std::vector<std::shared_ptr<RecordedRequest>> requests;
    int heldCount = 0;
    // Counts up and is never reset. A held request waits for a change from the value it found, so
    // a release frees those already waiting but not those that come later.
    int releaseCount = 0;
    std::condition_variable released;

private:
    // The order decides what each fault leaves behind. DropBefore and an abandoned Hang return
    // before Serve, so nothing is stored; a released Hang is served as usual; DropAfter returns
    // only after Serve has done its work. The empty reply has status 0, which makes the listener
    // drop the connection.
    Reply Handle(const Request& request, const HttpListener::StillWanted& stillWanted)
    {
        auto lock = Lock();
        const auto record = std::make_shared<RecordedRequest>(RecordedRequest{request});
        if (backend.options.recordRequests)
            requests.push_back(record);

        const auto fault = faults.Draw(request.path);
        const auto meets = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
        if (meets(Fault::Kind::DropBefore) || (meets(Fault::Kind::Hang) && !Hold(lock, stillWanted)))
            return {};

        const Outcome outcome = meets(Fault::Kind::Answer) ? Outcome{fault->reply} : Serve(backend, request);
        record->complaint = outcome.complaint;
        // With recording on, the complaint stays in the list for Complaints; otherwise it would be
        // lost, so it is printed.
        if (!outcome.complaint.empty() && !backend.options.recordRequests)
            fmt::print(stderr, "zelmo-localserver: refused {}\n", Describe(*record));
        if (meets(Fault::Kind::DropAfter))
            return {};

        record->status = outcome.reply.status;
        return outcome.reply;
    }

    /// True when the request was released, false when nobody waits for it any more.
    bool Hold(std::unique_lock<std::mutex>& lock, const HttpListener::StillWanted& stillWanted)
    {
        const int releasesBefore = releaseCount;
        ++heldCount;
        // Waiting gives up the lock, so other requests and ReleaseHeld can go on. The wait ends at
        // least every HoldInterval, because nothing signals a client that hangs up.
        while (releaseCount == releasesBefore && stillWanted())
            released.wait_for(lock, HoldInterval);
        --heldCount;
        return releaseCount != releasesBefore;
    }

    std::mutex mutex;
};

LocalServer::LocalServer(Options options) : running(std::make_unique<Running>(options)) {}

LocalServer::~LocalServer() = default;

std::string LocalServer::Address() const
{
    return running->backend.address;
}

nlohmann::json LocalServer::AppSettings()
{
    const auto lock = running->Lock();
    return MakeAppSettings(running->backend);
}

// Signs the account up and then writes the first name in a second step, both under one lock, so no
// request sees the account between them. A refused sign-up reaches the caller as
// std::invalid_argument.
User LocalServer::CreateUser(const std::string& email, const std::string& password,
                             const std::string& firstName)
{
    const auto lock = running->Lock();
    Backend& backend = running->backend;
    try {
        Account account = backend.SignUp(email, password);
        account.firstName = firstName;
        backend.store.Update(account);
        return {std::to_string(account.id), email, password, backend.TokenFor(account.id),
                backend.LoginLink(account.id)};
    } catch (const Refusal& refusal) {
        throw std::invalid_argument(refusal.userMessage);
    }
}

void LocalServer::MarkPlayed(const User& user, const std::string& gameName)
{
    const auto lock = running->Lock();
    // The id is the text that CreateUser made from the account's number; text that is no number
    // makes std::stoll throw.
    running->backend.store.MarkPlayed(std::stoll(user.id), "", gameName);
}

void LocalServer::MarkPlayedOnDevice(const std::string& deviceId, const std::string& gameName)
{
    const auto lock = running->Lock();
    running->backend.store.MarkPlayed(NoAccount, deviceId, gameName);
}

// Affects sessions opened from now on, since a session's last level is worked out and stored when
// it opens.
void LocalServer::SetMazeLevels(std::vector<int> levelNumbers)
{
    const auto lock = running->Lock();
    running->backend.options.mazeLevels = std::move(levelNumbers);
}

void LocalServer::SetSampleJobGames(std::vector<std::string> gameNames)
{
    const auto lock = running->Lock();
    running->backend.options.sampleJobGames = std::move(gameNames);
}

// Returns copies taken under the lock, so later requests do not change them. Empty text matches
// every path. A request that is still held is listed, but without its outcome.
std::vector<RecordedRequest> LocalServer::Requests(const std::string& pathPart) const
{
    const auto lock = running->Lock();
    std::vector<RecordedRequest> matching;
    for (const auto& request : running->requests) {
        if (request->path.find(pathPart) != std::string::npos)
            matching.push_back(*request);
    }
    return matching;
}

// Reads the recorded requests, so it stays empty while recording is switched off.
std::vector<std::string> LocalServer::Complaints() const
{
    const auto lock = running->Lock();
    std::vector<std::string> lines;
    for (const auto& request : running->requests) {
        if (!request->complaint.empty())
            lines.push_back(Describe(*request));
    }
    return lines;
}

void LocalServer::ForgetRequests()
{
    const auto lock = running->Lock();
    running->requests.clear();
}

std::vector<GameSession> LocalServer::Sessions() const
{
    const auto lock = running->Lock();
    return running->backend.store.Sessions();
}

std::vector<StoredBatch> LocalServer::Batches() const
{
    const auto lock = running->Lock();
    return running->backend.store.Batches();
}

std::vector<nlohmann::json> LocalServer::Messages(const std::string& eventType) const
{
    const auto lock = running->Lock();
    return Parsed(running->backend.store.Messages("", eventType));
}

std::vector<nlohmann::json> LocalServer::MessagesOfSession(const std::string& sessionId) const
{
    const auto lock = running->Lock();
    return Parsed(running->backend.store.Messages(sessionId, ""));
}

// The number of times counts requests actually struck, and FaultPlan::Always never runs out. A
// fault added earlier for the same path goes first until its times are used up.
void LocalServer::Inject(std::string pathPart, Fault fault, int times)
{
    const auto lock = running->Lock();
    running->faults.Add(std::move(pathPart), std::move(fault), times);
}

void LocalServer::InjectRandomly(std::string pathPart, std::vector<Fault> faults, double chance,
                                 unsigned seed)
{
    const auto lock = running->Lock();
    running->faults.AddRandom(std::move(pathPart), std::move(faults), chance, seed);
}

// Requests already held stay held, since their fault is drawn; ReleaseHeld lets them go.
void LocalServer::ClearFaults()
{
    const auto lock = running->Lock();
    running->faults.Clear();
}

// A caller that wants to release a certain request has to wait until it is counted here, as a
// release does not reach requests that come later.
int LocalServer::HeldCount() const
{
    const auto lock = running->Lock();
    return running->heldCount;
}

void LocalServer::ReleaseHeld()
{
    const auto lock = running->Lock();
    // Changed under the lock, so no request can check the count and then miss the signal before it
    // starts waiting.
    ++running->releaseCount;
    running->released.notify_all();
}

// Takes no lock on purpose: Close waits for the running handlers, and they need the lock to
// finish, so holding it here would block both. Held requests end without being served, and the
// stored data stays.
void LocalServer::GoOffline()
{
    running->listener.Close();
}

// Comes back on the same port, which the listener has kept reserved, so the address handed out
// earlier still holds.
void LocalServer::GoOnline()
{
    running->listener.Open();
}

} // namespace zelmo::localserver
