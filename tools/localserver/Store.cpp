/*
 * Keeps accounts, sessions and messages in an SQLite database and turns its rows of text back into
 * records. The constructor runs the schema first, since every other method relies on its tables
 * and views. Lookups pass a condition to one of three private helpers, which read columns by
 * position. Messages arrive in batches tied to a session, and the views derive from them which
 * levels have ended and which games count as played, so that progress is computed on demand and
 * not stored.
 */
#include "localserver/Store.h"

namespace zelmo::localserver {
namespace {

// Runs each time a store is opened, hence IF NOT EXISTS throughout. A table that already exists in
// a file keeps its old columns, so an edit here does not reach it. The order of columns matters
// too: the helpers below read accounts, sessions and batches by position, and some inserts name no
// columns.
constexpr const char* Schema = R"(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;

CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    email TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    first_name TEXT NOT NULL DEFAULT '',
    last_name TEXT NOT NULL DEFAULT '',
    phone_number TEXT NOT NULL DEFAULT '',
    share_key TEXT NOT NULL UNIQUE,
    applied_to_sample_job INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS sessions (
    id TEXT PRIMARY KEY,
    game_name TEXT NOT NULL,
    version TEXT NOT NULL,
    device_id TEXT NOT NULL,
    account_id INTEGER NOT NULL,
    opened_as_guest INTEGER NOT NULL,
    last_level INTEGER NOT NULL,
    opened_at TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP);

CREATE TABLE IF NOT EXISTS batches (
    session_id TEXT NOT NULL REFERENCES sessions,
    first_number INTEGER NOT NULL,
    last_number INTEGER NOT NULL,
    meta_data TEXT NOT NULL,
    text TEXT NOT NULL,
    UNIQUE (session_id, first_number));

CREATE TABLE IF NOT EXISTS messages (
    session_id TEXT NOT NULL REFERENCES sessions,
    number INTEGER NOT NULL,
    event_type TEXT NOT NULL,
    json TEXT NOT NULL,
    UNIQUE (session_id, number));
CREATE INDEX IF NOT EXISTS messages_by_type ON messages (event_type);

CREATE TABLE IF NOT EXISTS marked_as_played (account_id INTEGER, device_id TEXT, game_name TEXT);

CREATE VIEW IF NOT EXISTS level_ends AS
    SELECT account_id, device_id, game_name, last_level,
           json_extract(json, '$.levelID') AS level, json_extract(json, '$.levelOutcome') AS outcome
    FROM messages JOIN sessions ON sessions.id = session_id
    WHERE event_type = 'LevelEvent_LevelEnd';

CREATE VIEW IF NOT EXISTS played_games AS
    SELECT account_id, device_id, game_name FROM level_ends WHERE level = last_level
    UNION SELECT account_id, device_id, game_name FROM marked_as_played;
)";

} // namespace

Store::Store(const std::string& file) : database(file)
{
    database.RunScript(Schema);
}

// The insert does nothing when the name is taken, so the select returns the value stored first.
// Calling with "a" and later with "b" gives "a" both times, also after a restart if the database
// is in a file.
std::string Store::Secret(const std::string& name, const std::string& fresh)
{
    database.Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, fresh});
    return database.Run("SELECT value FROM secrets WHERE name = ?", {name})[0][0];
}

Account Store::AddAccount(const std::string& email, const std::string& passwordHash,
                          const std::string& shareKey)
{
    database.Run("INSERT INTO accounts (email, password_hash, share_key) VALUES (?, ?, ?)",
                 {email, passwordHash, shareKey});
    return AccountByEmail(email).value();
}

// Writes just these four fields. A changed email, password hash or share key in the record is not
// saved, and an id without a row changes nothing.
void Store::Update(const Account& account)
{
    database.Run("UPDATE accounts SET first_name = ?, last_name = ?, phone_number = ?, "
                 "applied_to_sample_job = ? WHERE id = ?",
                 {account.firstName, account.lastName, account.phoneNumber,
                  std::int64_t{account.appliedToSampleJob}, account.id});
}

std::optional<Account> Store::AccountById(std::int64_t id)
{
    return AccountWhere("id = ?", id);
}

// The column's NOCASE collation applies here too, so the case of ASCII letters makes no
// difference.
std::optional<Account> Store::AccountByEmail(const std::string& email)
{
    return AccountWhere("email = ?", email);
}

std::optional<Account> Store::AccountByShareKey(const std::string& shareKey)
{
    return AccountWhere("share_key = ?", shareKey);
}

void Store::AddSession(const GameSession& session)
{
    // The columns are named because opened_at is left to its default.
    database.Run("INSERT INTO sessions (id, game_name, version, device_id, account_id, opened_as_guest, "
                 "last_level) VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {session.id, session.gameName, session.version, session.deviceId, session.accountId,
                  std::int64_t{session.openedAsGuest}, session.lastLevel});
}

std::optional<GameSession> Store::SessionById(const std::string& id)
{
    // The id is the primary key, so there is one row at most.
    const auto found = SessionsWhere("id = ?", {id});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<GameSession> Store::Sessions()
{
    return SessionsWhere("TRUE", {});
}

// Sessions that already belong to an account are left alone, so a second account on the same
// device cannot take them over. The guest flag stays as it was. Games played in the claimed
// sessions count for the account at once, because the views read the account from the session.
void Store::ClaimSessions(const std::string& deviceId, std::int64_t accountId)
{
    database.Run("UPDATE sessions SET account_id = ? WHERE device_id = ? AND account_id = ?",
                 {accountId, deviceId, NoAccount});
}

void Store::AddBatch(const StoredBatch& batch, const std::vector<StoredMessage>& messages)
{
    // One transaction keeps the batch and its messages together. A message number that the session
    // already has violates a UNIQUE constraint, and then the batch should not remain without its
    // messages.
    database.Transact([&] {
        database.Run("INSERT INTO batches VALUES (?, ?, ?, ?, ?)",
                     {batch.sessionId, batch.firstNumber, batch.lastNumber, batch.metaData, batch.text});
        for (const StoredMessage& message : messages) {
            database.Run("INSERT INTO messages VALUES (?, ?, ?, ?)",
                         {batch.sessionId, message.number, message.eventType, message.json});
        }
    });
}

std::vector<StoredBatch> Store::Batches()
{
    return BatchesWhere("TRUE", {});
}

std::vector<StoredBatch> Store::BatchesOverlapping(const std::string& sessionId, std::int64_t first,
                                                   std::int64_t last)
{
    // Both ranges include their ends. A stored batch 5 to 9 overlaps 8 to 12, since 9 >= 8 and 5
    // <= 12, but not 10 to 12, since 9 < 10.
    return BatchesWhere("session_id = ? AND last_number >= ? AND first_number <= ?",
                        {sessionId, first, last});
}

std::vector<std::string> Store::Messages(const std::string& sessionId, const std::string& eventType)
{
    // Each parameter passes if it is empty or equals the column, so one statement serves with
    // either filter, both or neither. Rows come back in the order of insertion.
    const auto rows = database.Run(
        "SELECT json FROM messages WHERE ? IN ('', session_id) AND ? IN ('', event_type) ORDER BY rowid",
        {sessionId, eventType});
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(row[0]);
    return texts;
}

// A game counts once the end of its session's last level has arrived, whatever the outcome, or
// once it was marked. With a last level of 4, a failed level 4 is enough, while a completed level
// 3 is not.
bool Store::AccountHasPlayed(std::int64_t accountId, const std::string& gameName)
{
    const auto rows = database.Run("SELECT 1 FROM played_games WHERE account_id = ? AND game_name = ?",
                                   {accountId, gameName});
    return !rows.empty();
}

// Goes by the device alone, so sessions count here whether or not an account has claimed them.
bool Store::DeviceHasPlayed(const std::string& deviceId, const std::string& gameName)
{
    const auto rows = database.Run("SELECT 1 FROM played_games WHERE device_id = ? AND game_name = ?",
                                   {deviceId, gameName});
    return !rows.empty();
}

// A level that was failed first and completed later appears once. A message without an outcome
// does not count, because NOT IN yields NULL for it and the row drops out.
std::vector<std::int64_t> Store::CompletedLevels(std::int64_t accountId, const std::string& gameName)
{
    const auto rows =
        database.Run("SELECT DISTINCT level FROM level_ends WHERE account_id = ? AND game_name = ? "
                     "AND outcome NOT IN ('failure', 'skipped') ORDER BY level",
                     {accountId, gameName});
    std::vector<std::int64_t> levels;
    for (const auto& row : rows)
        levels.push_back(std::stoll(row[0]));
    return levels;
}

// Marking twice adds a second row, which does no harm: the UNION in played_games merges
// duplicates.
void Store::MarkPlayed(std::int64_t accountId, const std::string& deviceId, const std::string& gameName)
{
    database.Run("INSERT INTO marked_as_played VALUES (?, ?, ?)", {accountId, deviceId, gameName});
}

// The condition becomes part of the SQL text, so it must be a fixed string from this class. Values
// belong in the parameter. The callers compare unique columns, so the first row is the only one.
std::optional<Account> Store::AccountWhere(const std::string& condition, const Database::Parameter& value)
{
    const auto rows = database.Run("SELECT * FROM accounts WHERE " + condition, {value});
    if (rows.empty())
        return std::nullopt;

    // The indexes follow the order of columns in the schema, and a column inserted between them
    // would shift those after it. Values arrive as text, hence the comparison of the flag with
    // "1".
    const Database::Row& row = rows.front();
    return Account{.id = std::stoll(row[0]),
                   .email = row[1],
                   .passwordHash = row[2],
                   .firstName = row[3],
                   .lastName = row[4],
                   .phoneNumber = row[5],
                   .shareKey = row[6],
                   .appliedToSampleJob = row[7] == "1"};
}

// The condition may hold several placeholders, filled from the values in order. "TRUE" with no
// values selects everything. The eighth column, opened_at, is not read.
std::vector<GameSession> Store::SessionsWhere(const std::string& condition,
                                              const std::vector<Database::Parameter>& values)
{
    std::vector<GameSession> sessions;
    for (const auto& row :
         database.Run("SELECT * FROM sessions WHERE " + condition + " ORDER BY rowid", values)) {
        sessions.push_back({.id = row[0],
                            .gameName = row[1],
                            .version = row[2],
                            .deviceId = row[3],
                            .accountId = std::stoll(row[4]),
                            .openedAsGuest = row[5] == "1",
                            .lastLevel = std::stoll(row[6])});
    }
    return sessions;
}

// Works like SessionsWhere, with batches in the order they were stored.
std::vector<StoredBatch> Store::BatchesWhere(const std::string& condition,
                                             const std::vector<Database::Parameter>& values)
{
    std::vector<StoredBatch> batches;
    for (const auto& row :
         database.Run("SELECT * FROM batches WHERE " + condition + " ORDER BY rowid", values)) {
        batches.push_back({.sessionId = row[0],
                           .firstNumber = std::stoll(row[1]),
                           .lastNumber = std::stoll(row[2]),
                           .metaData = row[3],
                           .text = row[4]});
    }
    return batches;
}

} // namespace zelmo::localserver
