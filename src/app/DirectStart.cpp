/*
 * Adds a scene that starts a game without the front end. Its component runs a coroutine that sets
 * the device id, switches to the game with its sounds and orientation, waits for a telemetry
 * session and then loads the scene asked for. For a scene that belongs to no game, only the device
 * id is set before the load.
 */
#include "app/DirectStart.h"

#include "app/ServiceObject.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "core/sound/SoundSingletonInitializer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "telemetry/Logger.h"

namespace zelmo {
namespace {

class DirectStart final : public Component {
public:
    DirectStart(std::string sceneName, int game) : sceneName(std::move(sceneName)), game(game) {}

private:
    void OnStart() override { Start(Open()); }

    Routine Open()
    {
        co_await NextFrame();
        gameInfo->DeviceID = Device::Id();
        if (game != GameInfo::GAME_NONE)
            co_await StartGame();
        SceneLoader::Load(sceneName);
    }

    Routine StartGame()
    {
        gameInfo->switchGame(game);
        sounds->CreateSoundManager(game == GameInfo::GAME_TY ? "ty" : gameInfo->GameCode);
        Screen::SetOrientation(Orientation::Landscape);
        logger->NewSession();
        co_await Until([this] { return !logger->isCreatingSession(); });
        // A failed session is no reason to stop: `Open` loads the scene all the same.
        if (!logger->ActiveSession())
            Log::Warning("There is no game session, so no message will be sent: {}", logger->ErrorString());
    }

    std::string sceneName;
    int game;
    Lookup<GameInfo> gameInfo;
    Lookup<Logger> logger;
    Lookup<SoundSingletonInitializer> sounds;
};

} // namespace

SceneList WithDirectStart(SceneList scenes, std::string sceneName, int game)
{
    const auto build = [sceneName, game](Scene& scene) {
        scene.Add("Start").Add<DirectStart>(sceneName, game);
    };
    // The first scene is the one that opens, and `AsFirstScene` gives it the services that the
    // component looks up.
    scenes.insert(scenes.begin(), AsFirstScene({std::string(DirectStartSceneName), build}));
    return scenes;
}

} // namespace zelmo
