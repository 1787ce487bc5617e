/*
 * Provides lists of scene names with the functions that build them: the debug scenes for a game,
 * and the front end's scenes with debug buttons added. Calling either function builds nothing; the
 * scenes are made when their builders are run.
 */
#include "debug/scenes/DebugScenes.h"

#include "core/services/GameInfo.h"
#include "debug/frontend/DebugButtons.h"
#include "debug/scenes/CreepYard.h"
#include "debug/scenes/DrenchfordWorkshop.h"
#include "debug/scenes/EngineSampler.h"
#include "debug/scenes/LauncherYard.h"
#include "debug/scenes/TrialScenes.h"
#include "restaurant/scenes/RestaurantScenes.h"

namespace zelmo {

SceneList DebugScenesOfGame(int game)
{
    switch (game) {
    case GameInfo::GAME_PX:
        return {{"MazeLevelPicker", BuildMazeLevelPicker}};

    case GameInfo::GAME_TY:
        // The desk needs a session, and the restaurant's begins without a message.
        return {{"TepanyoTitle", tepanyo::BuildTitle},
                {"WidgetGallery", BuildWidgetGallery},
                {"LoggerDesk", BuildLoggerDesk}};

    case GameInfo::GAME_DF:
        return {{"SpawnYard", BuildSpawnYard},
                {"LauncherYard", BuildLauncherYard},
                {"CreepYard", BuildCreepYard},
                {"DrenchfordWorkshop", BuildDrenchfordWorkshop},
                {"DrenchfordDragCamera", BuildDragCameraYard},
                {"DrenchfordZoomCamera", BuildZoomCameraYard},
                {"DrenchfordMaps", BuildDrenchfordMaps},
                {"DrenchfordMenuCover", BuildDrenchfordMenuCover}};

    // Takes GAME_NONE and any other number without a case of its own.
    default:
        return {{"EngineSampler", BuildEngineSampler},
                {"BallPit", BuildBallPit},
                {"SpriteStage", [](Scene& scene) { BuildSpriteStage(scene, true); }},
                {"SpriteStageScrubbed", [](Scene& scene) { BuildSpriteStage(scene, false); }}};
    }
}

SceneList WithDebugButtons(SceneList frontEnd)
{
    for (SceneEntry& entry : frontEnd) {
        // The old builder is moved into the new one, which then replaces it in the entry. It has
        // to run first, because AddDebugButtons searches the scene for the controller and the
        // canvas that it makes.
        entry.build = [buildOwn = std::move(entry.build)](Scene& scene) {
            buildOwn(scene);
            AddDebugButtons();
        };
    }
    return frontEnd;
}

} // namespace zelmo
