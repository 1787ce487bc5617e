#include "maze/LevelMessages.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "maze/GameController_PX.h"
#include "maze/LevelInfo.h"

namespace zelmo {

LevelValues MazeLevelValues(int levelInstanceID)
{
    // The message itself works out this game's instance id and its "levelTime".
    const Ref<LevelInfo> info = Scene::Find<LevelInfo>("LevelInfo");
    return {.gameTime = Time::Now(),
            .levelTime = GameController_PX::Instance->LevelTime,
            .levelName = info->LevelName,
            .levelID = info->LevelID,
            .levelInstanceID = levelInstanceID,
            .gameplayTime = Time::Now()};
}

} // namespace zelmo
