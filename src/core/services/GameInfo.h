#pragma once

#include "core/Settings.h"
#include "core/services/Manager.h"

#include <string>
#include <vector>

namespace zelmo {

/// Which product this is, and what has to be remembered from scene to scene. Nothing here is saved.
class GameInfo final : public Manager {
public:
    static constexpr int GAME_NONE = 0;
    static constexpr int GAME_DF = 1;
    static constexpr int GAME_DFB = 2;
    static constexpr int GAME_PX = 3;
    static constexpr int GAME_TY = 4;

    static constexpr const char* VodadideDudirName = "VodadideDudir";
    static constexpr const char* GameNamePX = "Plexaro";
    static constexpr const char* GameNameTY = "TepanyoMobile";
    static constexpr const char* GameNameDF = "Drenchford4Business";

    static constexpr const char* GameVersionCombined = ".03.01";
    static constexpr const char* GameVersionPX = ".23.01";
    static constexpr const char* GameVersionTY = ".23.01";
    static constexpr const char* GameVersionDF = ".23.01";

    /// Messages carry these; nothing ever counts them up.
    static constexpr int LevelID = 0;
    static constexpr float TimeInLevel = 0;
    static constexpr float TimeInGrid = 0;

    // The product, as `switchGame` sets it.
    std::string GameName;
    std::string GameCode; ///< "df", "px" or "zb"; the combined app sets none
    std::string VersionPrefix = "1";
    std::string Version;
    std::string AppId;
    std::string AppStoreId;
    std::string FirstLevelScene;
    std::string CreditsSceneName = "Credits";
    std::string TutorialSceneName = "Tutorial";
    std::string TitleSceneName = "Title";

    std::string DeviceID; ///< set by the front-end screens when they open
    bool useStaging = false;
    /// The front end's next step: a scene name, "_endGame", "_register", "_login", "_useToken",
    /// "_brokenLink" or "_registerUpsell".
    std::string TransitionToScene;

    // The job application that this run is for.
    bool FromCampaignLink = false;
    std::string CampaignTitle;
    std::string CampaignAccessKey;
    int CampaignJobId = 0;
    bool RequirePX = false;
    bool RequireTY = false;
    bool RequireDF = false;
    bool SkipGamePX = false;
    bool SkipGameTY = false;
    bool SkipGameDF = false;

    bool CompletedGamePX = false;
    bool CompletedGameTY = false;
    bool CompletedGameDF = false;
    int CompletedGameCount = 0; ///< in this run

    std::vector<int> CompletedLevels; ///< from the reply that created the game session
    std::vector<int> LevelList;       ///< the maze levels that the server asks for
    int LevelListSize = 1;
    int LevelCount = 0; ///< maze levels played

    /// The combined app's version, whichever game it is playing.
    std::string CombinedVersion() const { return VersionPrefix + GameVersionCombined; }

    /// The product that a program with so many scenes is.
    static int GameOfSceneCount(std::size_t scenes);

    /// Selects the product; a number that is no game's selects the combined app.
    void switchGame(int gameID);
    void addCompletedLevel(int levelID);
    void addLevel(int levelID);

    /// Game time in seconds since the app started.
    static float TimeInGame();
    /// The live hosts or their staging twins.
    const Settings::Hosts& Hosts() const;

private:
    void OnStart() override;
};

} // namespace zelmo
