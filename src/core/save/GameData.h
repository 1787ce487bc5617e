#pragma once

#include <string>
#include <vector>

namespace zelmo {

/// The player's results in one level of the defence game.
struct LevelData {
    std::string name;
    bool locked = true;
    bool complete = false;
    bool subObjectiveComplete = false;
    int score = 0;
    int stars = 0;
    float bestTime = 999999; ///< seconds
    int balloonsBurst = 0;
    int balloonsFlicked = 0;
    int waterGenerated = 0;
    int plantoidsSaved = 0;
    int stage1Balloons = 0;
    int stage2Balloons = 0;
    int stage3Balloons = 0;
    int stage4Balloons = 0;
    int stage5Balloons = 0;

    bool operator==(const LevelData&) const = default;
};

/// What is kept from one run to the next.
struct GameData {
    std::vector<LevelData> levels;
    bool vibrationEnabled = false;
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool completedGameDF = false;
    bool completedGamePX = false;
    bool completedGameTY = false;
    int introPanelDelay = 0;
    bool showIntroPanel = true;
    std::string loggedInUserEmail;
    bool rememberMe = false;
    std::string version = "0.0.0";
    int levelSelectChalkboardLocation = 0;

    /// A copy; for a level that was never stored, a fresh record of that name.
    LevelData getLevelData(const std::string& levelName) const;
    void updateLevelData(const LevelData& levelData);

    /// These two live in the keyring and never in the file. Setting an empty text removes the entry.
    static std::string loggedInUserPassword();
    static void setLoggedInUserPassword(std::string password);
    static std::string loggedInUserJwtToken();
    static void setLoggedInUserJwtToken(std::string token);

    bool operator==(const GameData&) const = default;
};

} // namespace zelmo
