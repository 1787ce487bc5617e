/*
 * Marks a finished game through a pair of member pointers chosen once, so the run's flag and the
 * saved flag belong to the same game.
 */
#include "core/services/GameCompletion.h"

#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "engine/scene/SceneLoader.h"

namespace zelmo {
namespace {

struct CompletionFlags {
    bool GameInfo::*ofTheRun;
    bool GameData::*saved;
};

CompletionFlags FlagsOf(int game)
{
    if (game == GameInfo::GAME_PX)
        return {&GameInfo::CompletedGamePX, &GameData::completedGamePX};
    if (game == GameInfo::GAME_TY)
        return {&GameInfo::CompletedGameTY, &GameData::completedGameTY};
    // Takes every remaining number, so `GAME_DF` and `GAME_DFB` share one pair of flags.
    return {&GameInfo::CompletedGameDF, &GameData::completedGameDF};
}

} // namespace

void CompleteGameAndReturn(int game, bool isGuest)
{
    GameInfo& info = *Lookup<GameInfo>();
    const CompletionFlags flags = FlagsOf(game);
    info.*flags.ofTheRun = true;
    ++info.CompletedGameCount;
    auto* saves = FindService<GameDataManager>();
    if (saves && !isGuest) {
        saves->Data().*flags.saved = true;
        saves->saveGame();
    }
    info.LevelCount = 0;
    // The destination is left in `GameInfo`, which survives scene loads, because the scene loaded
    // next is the turn to portrait.
    info.TransitionToScene = "Landing";
    SceneLoader::Load("RotateToVertical");
}

} // namespace zelmo
