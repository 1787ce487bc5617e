#include "app/DirectStart.h"

#include "app/ServiceObject.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "core/sound/SoundSingletonInitializer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"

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
        co_await NextFrame();
    }

    std::string sceneName;
    int game;
    Lookup<GameInfo> gameInfo;
    Lookup<SoundSingletonInitializer> sounds;
};

} // namespace

SceneList WithDirectStart(SceneList scenes, std::string sceneName, int game)
{
    const auto build = [sceneName, game](Scene& scene) {
        scene.Add("Start").Add<DirectStart>(sceneName, game);
    };
    scenes.insert(scenes.begin(), AsFirstScene({std::string(DirectStartSceneName), build}));
    return scenes;
}

} // namespace zelmo
