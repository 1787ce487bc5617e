#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelmo::localserver {

/// The games by the names under which the app opens their sessions.
inline constexpr const char* MazeGame = "Plexaro";
inline constexpr const char* RestaurantGame = "TepanyoMobile";
inline constexpr const char* DefenceGame = "Drenchford4Business";
inline constexpr const char* CombinedApp = "VodadideDudir";

inline constexpr std::int64_t NoAccount = 0;

struct Account {
    std::int64_t id = NoAccount;
    std::string email;
    std::string passwordHash;
    std::string firstName;
    std::string lastName;
    std::string phoneNumber;
    std::string shareKey;
    bool appliedToSampleJob = false;
};

struct GameSession {
    std::string id;
    std::string gameName;
    std::string version;
    std::string deviceId;
    std::int64_t accountId = NoAccount; ///< who opened it, or who claimed it later
    bool openedAsGuest = false;
    std::int64_t lastLevel = 0; ///< the level whose end makes the game count as played
};

/// One accepted post of messages.
struct StoredBatch {
    std::string sessionId;
    std::int64_t firstNumber = 0;
    std::int64_t lastNumber = 0;
    std::string metaData; ///< the header, as sent
    std::string text;     ///< the body after gunzip, as sent
};

struct StoredMessage {
    std::int64_t number = 0;
    std::string eventType;
    std::string json;
};

} // namespace zelmo::localserver
