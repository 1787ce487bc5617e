#pragma once

#include "localserver/Database.h"
#include "localserver/Records.h"

#include <optional>

namespace zelmo::localserver {

/// Everything the server remembers. All of its SQL is here.
class Store {
public:
    explicit Store(const std::string& file);

    /// The secret of that name. The first call keeps `fresh` as its value.
    std::string Secret(const std::string& name, const std::string& fresh);

    Account AddAccount(const std::string& email, const std::string& passwordHash,
                       const std::string& shareKey);
    void Update(const Account& account);
    std::optional<Account> AccountById(std::int64_t id);
    std::optional<Account> AccountByEmail(const std::string& email);
    std::optional<Account> AccountByShareKey(const std::string& shareKey);

    void AddSession(const GameSession& session);
    std::optional<GameSession> SessionById(const std::string& id);
    std::vector<GameSession> Sessions();
    /// Gives the device's unclaimed guest sessions to the account.
    void ClaimSessions(const std::string& deviceId, std::int64_t accountId);

    void AddBatch(const StoredBatch& batch, const std::vector<StoredMessage>& messages);
    std::vector<StoredBatch> Batches();
    /// The session's batches that share a message number with the range.
    std::vector<StoredBatch> BatchesOverlapping(const std::string& sessionId, std::int64_t first,
                                                std::int64_t last);
    /// JSON texts in the order of arrival. An empty filter matches everything.
    std::vector<std::string> Messages(const std::string& sessionId, const std::string& eventType);

    bool AccountHasPlayed(std::int64_t accountId, const std::string& gameName);
    bool DeviceHasPlayed(const std::string& deviceId, const std::string& gameName);
    /// The levels of a game that the account has ended without failing or skipping them.
    std::vector<std::int64_t> CompletedLevels(std::int64_t accountId, const std::string& gameName);
    /// Counts a game as played without any messages. Either the account or the device may be left out.
    void MarkPlayed(std::int64_t accountId, const std::string& deviceId, const std::string& gameName);

private:
    std::optional<Account> AccountWhere(const std::string& condition, const Database::Parameter& value);
    std::vector<GameSession> SessionsWhere(const std::string& condition,
                                           const std::vector<Database::Parameter>& values);
    std::vector<StoredBatch> BatchesWhere(const std::string& condition,
                                          const std::vector<Database::Parameter>& values);

    Database database;
};

} // namespace zelmo::localserver
