/*
 * Works out which product is running and fills `GameInfo` with that product's names, version,
 * store ids and scenes. `OnStart` judges the product by the number of scenes and passes the result
 * to `switchGame`, which copies one of four constant records into the public fields. `switchGame`
 * can be called again later to change product, and it builds `Version` from whatever
 * `VersionPrefix` holds at that moment. The remaining methods collect level numbers and pick the
 * hosts.
 */
#include "core/services/GameInfo.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

// The constant part of a product. The store ids come from the settings at run time, so the record
// holds a member pointer that says which entry of `Settings::Stores` to read.
struct ProductIdentity {
    const char* logName;
    const char* gameName;
    const char* gameCode; ///< null leaves the code as it is
    const char* versionSuffix;
    const char* firstLevelScene;
    const char* creditsScene;
    const char* tutorialScene;
    Settings::StoreIds Settings::Stores::*store;
};

constexpr ProductIdentity Drenchford{.logName = "df4b",
                                     .gameName = GameInfo::GameNameDF,
                                     .gameCode = "df",
                                     .versionSuffix = GameInfo::GameVersionDF,
                                     .firstLevelScene = "Tutorial_Flick_Flowers",
                                     .creditsScene = "000_05_Credits",
                                     .tutorialScene = "Tutorial_Flick_Flowers",
                                     .store = &Settings::Stores::drenchford};

constexpr ProductIdentity Plexaro{.logName = "px",
                                  .gameName = GameInfo::GameNamePX,
                                  .gameCode = "px",
                                  .versionSuffix = GameInfo::GameVersionPX,
                                  .firstLevelScene = "",
                                  .creditsScene = "Credits",
                                  .tutorialScene = "Level_Intro_HowTo",
                                  .store = &Settings::Stores::plexaro};

constexpr ProductIdentity Tepanyo{.logName = "ty",
                                  .gameName = GameInfo::GameNameTY,
                                  .gameCode = "zb",
                                  .versionSuffix = GameInfo::GameVersionTY,
                                  .firstLevelScene = "Game",
                                  .creditsScene = "Credits",
                                  .tutorialScene = "Tutorial",
                                  .store = &Settings::Stores::tepanyo};

constexpr ProductIdentity Combined{.logName = "combined games",
                                   .gameName = GameInfo::VodadideDudirName,
                                   .gameCode = nullptr,
                                   .versionSuffix = GameInfo::GameVersionCombined,
                                   .firstLevelScene = "",
                                   .creditsScene = "CombinedCredits",
                                   .tutorialScene = "",
                                   .store = &Settings::Stores::combined};

// Returns a reference to one of the constants above, never a copy; `switchGame` relies on this
// when it compares addresses.
const ProductIdentity& IdentityOf(int gameID)
{
    switch (gameID) {
    case GameInfo::GAME_DF:
    case GameInfo::GAME_DFB:
        return Drenchford;
    case GameInfo::GAME_PX:
        return Plexaro;
    case GameInfo::GAME_TY:
        return Tepanyo;
    default:
        return Combined;
    }
}

} // namespace

// The limits are inclusive and must be tested in ascending order, since a small count passes the
// larger limits too. For example, 10 scenes give `GAME_TY`, 11 give `GAME_DF`, 31 give `GAME_PX`
// and 61 give `GAME_NONE`. Adding scenes to a program can therefore change the product it takes
// itself for.
int GameInfo::GameOfSceneCount(std::size_t scenes)
{
    // The most scenes that each single-game program may have; the combined app has more.
    constexpr std::size_t MostScenesOfRestaurant = 10;
    constexpr std::size_t MostScenesOfDefence = 30;
    constexpr std::size_t MostScenesOfMaze = 60;

    if (scenes <= MostScenesOfRestaurant)
        return GAME_TY;
    if (scenes <= MostScenesOfDefence)
        return GAME_DF;
    return scenes <= MostScenesOfMaze ? GAME_PX : GAME_NONE;
}

void GameInfo::OnStart()
{
    const int gameID = GameOfSceneCount(SceneLoader::Scenes().size());
    // The prefix has to change before `switchGame` joins it to the suffix: the combined app
    // becomes "2.03.01", and a game chosen inside it later becomes "2.23.01" rather than
    // "1.23.01".
    if (gameID == GAME_NONE)
        VersionPrefix = "2";
    switchGame(gameID);
    // Overwrites a value that was set before the start.
    useStaging = false;
    Log::Info("gameinfo: use staging? False");
}

void GameInfo::switchGame(int gameID)
{
    const ProductIdentity& product = IdentityOf(gameID);
    const Settings::StoreIds& store = Settings::Current().stores.*product.store;
    Log::Info("loading {}", product.logName);
    GameName = product.gameName;
    // A null code must not reach the string assignment. Going from Plexaro to the combined app
    // thus leaves "px" in `GameCode`.
    if (product.gameCode)
        GameCode = product.gameCode;
    Version = VersionPrefix + product.versionSuffix;
    AppId = store.appId;
    // The combined app does not take this id from its settings entry, though it does take `AppId`
    // from there.
    AppStoreId = &product == &Combined ? "" : store.appStoreId;
    FirstLevelScene = product.firstLevelScene;
    CreditsSceneName = product.creditsScene;
    TutorialSceneName = product.tutorialScene;
    TitleSceneName = product.tutorialScene;
    Log::Info("game version: {}", Version);
}

// Appends without looking for the number first, so a level added twice is held and counted twice.
void GameInfo::addCompletedLevel(int levelID)
{
    Log::Info("Completed levels count: {}", CompletedLevels.size());
    CompletedLevels.push_back(levelID);
    Log::Info("Completed Levels Updated Count: {} contains new level? True", CompletedLevels.size());
}

void GameInfo::addLevel(int levelID)
{
    Log::Info("levels count: {}", LevelList.size());
    LevelList.push_back(levelID);
    Log::Info("Levels Updated Count: {} contains new level? True", LevelList.size());
}

float GameInfo::TimeInGame()
{
    return Time::Now();
}

// The choice is made on each call, so a change of `useStaging` takes effect the next time a caller
// asks.
const Settings::Hosts& GameInfo::Hosts() const
{
    return useStaging ? Settings::Current().stagingHosts : Settings::Current().hosts;
}

} // namespace zelmo
