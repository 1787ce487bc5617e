#pragma once

#include "localserver/Faults.h"
#include "localserver/Options.h"
#include "localserver/Samples.h"

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace zelmo::localserver {

/// A request that reached the server, and what became of it.
struct RecordedRequest : Request {
    int status = 0;             ///< 0 while it is held, and when it was dropped
    std::string complaint = {}; ///< how it broke the protocol, if it did
};

/// An account as its owner knows it.
struct User {
    std::string id;
    std::string email;
    std::string password;
    std::string token;
    std::string loginLink;
};

/// The stand-in back end. It listens on loopback from its construction to its destruction, on threads of its
/// own.
class LocalServer {
public:
    static constexpr int Always = FaultPlan::Always;

    /// Throws `std::runtime_error` when the port or the database file cannot be had.
    explicit LocalServer(Options options = {});
    ~LocalServer();

    /// "http://127.0.0.1:" and the port.
    std::string Address() const;
    /// The content of a settings file that points the app at this server.
    nlohmann::json AppSettings();

    // Setting the scene. Games go by `MazeGame`, `RestaurantGame` and `DefenceGame`.

    User CreateUser(const std::string& email = "ada@example.test",
                    const std::string& password = "Sesame-1815", const std::string& firstName = "Ada");
    void MarkPlayed(const User& user, const std::string& gameName);
    void MarkPlayedOnDevice(const std::string& deviceId, const std::string& gameName);
    void SetMazeLevels(std::vector<int> levelNumbers);
    void SetSampleJobGames(std::vector<std::string> gameNames);

    // What arrived, oldest first. An empty filter matches everything.

    std::vector<RecordedRequest> Requests(const std::string& pathPart = {}) const;
    /// One line for each request that a correct client would not have sent.
    std::vector<std::string> Complaints() const;
    void ForgetRequests();
    std::vector<GameSession> Sessions() const;
    std::vector<StoredBatch> Batches() const;
    std::vector<nlohmann::json> Messages(const std::string& eventType = {}) const;
    std::vector<nlohmann::json> MessagesOfSession(const std::string& sessionId) const;

    // Trouble, for the requests whose path contains `pathPart`.

    void Inject(std::string pathPart, Fault fault, int times = 1);
    /// Each request meets one of the faults with the given chance.
    void InjectRandomly(std::string pathPart, std::vector<Fault> faults, double chance, unsigned seed);
    void ClearFaults();
    /// How many requests `Fault::Hang` is holding.
    int HeldCount() const;
    void ReleaseHeld();
    /// Refuses connections until `GoOnline`. The address and the data stay.
    void GoOffline();
    void GoOnline();

private:
    class Running;
    std::unique_ptr<Running> running;
};

} // namespace zelmo::localserver
