#include "shell/common/GameStarter.h"

#include "core/sound/SoundSingletonInitializer.h"
#include "engine/scene/SceneLoader.h"
#include "maze/LevelController_PX.h"
#include "shell/common/Games.h"
#include "telemetry/Logger.h"

namespace zelmo {

void GameStarter::Play(const ShellGame& game)
{
    if (logger->isCreatingSession())
        return;
    gameInfo->switchGame(game.number);
    Lookup<SoundSingletonInitializer>()->CreateSoundManager(game.soundCode);
    Logger::OnCreateSession.Add(*this, &GameStarter::sessionCreated);
    Logger::OnCreateSessionError.Add(*this, &GameStarter::sessionCreationError);
    logger->NewSession();
}

void GameStarter::CleanupSessionListeners()
{
    Logger::OnCreateSession.Remove(*this);
    Logger::OnCreateSessionError.Remove(*this);
}

void GameStarter::sessionCreated()
{
    CleanupSessionListeners();
    gameInfo->TransitionToScene = gameInfo->GameName == GameInfo::GameNamePX
                                      ? LevelController_PX::GetFirstLevelSceneName()
                                      : gameInfo->TutorialSceneName;
    SceneLoader::Load(showTips ? "GameTips" : "RotateToHorizontal");
}

void GameStarter::sessionCreationError()
{
    CleanupSessionListeners();
    OnFailed(logger->ErrorDetail().empty() ? logger->ErrorString() : logger->ErrorDetail());
}

} // namespace zelmo
