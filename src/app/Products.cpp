/*
 * Puts together what each program consists of. A product is mapped to its front end and to the
 * numbers of its games, and a number to that game's scenes; `ScenesOf` joins them in that order.
 * The rules check and the search for a scene's game walk the same lists of numbers, so a new game
 * has to be entered in `GamesOf` and `ScenesOfGame` alike.
 */
#include "app/Products.h"

#include "app/ServiceObject.h"
#include "core/services/GameInfo.h"
#include "debug/scenes/DebugScenes.h"
#include "defence/creeps/scenes/UnitTuning.h"
#include "defence/level/scenes/DefenceScenes.h"
#include "maze/scenes/MazeScenes.h"
#include "restaurant/RestaurantRules.h"
#include "restaurant/scenes/RestaurantScenes.h"
#include "shell/scenes/ShellScenes.h"

namespace zelmo {
namespace {

SceneList FrontEndScenes(Product product)
{
    switch (product) {
    case Product::Plexaro:
        return SingleGameShell(true);
    case Product::Tepanyo:
    case Product::Drenchford:
        return SingleGameShell(false);
    case Product::Developer:
        return WithDebugButtons(CombinedShell());
    default:
        return CombinedShell();
    }
}

SceneList ScenesOfGame(int game)
{
    switch (game) {
    case GameInfo::GAME_PX:
        return MazeScenes();

    case GameInfo::GAME_TY:
        return RestaurantScenes();

    case GameInfo::GAME_DF:
        return DefenceScenes();

    default:
        return {};
    }
}

std::vector<int> GamesOf(Product product)
{
    switch (product) {
    case Product::Plexaro:
        return {GameInfo::GAME_PX};
    case Product::Tepanyo:
        return {GameInfo::GAME_TY};
    case Product::Drenchford:
        return {GameInfo::GAME_DF};
    // `Combined` and `Developer` both come here and have all the games.
    default:
        return {GameInfo::GAME_PX, GameInfo::GAME_TY, GameInfo::GAME_DF};
    }
}

void Append(SceneList& scenes, SceneList more)
{
    std::ranges::move(more, std::back_inserter(scenes));
}

} // namespace

SceneList ScenesOf(Product product)
{
    SceneList scenes = FrontEndScenes(product);
    for (const int game : GamesOf(product))
        Append(scenes, ScenesOfGame(game));
    if (product == Product::Developer) {
        Append(scenes, DebugScenesOfGame(GameInfo::GAME_NONE));
        for (const int game : GamesOf(product))
            Append(scenes, DebugScenesOfGame(game));
    }
    // Only the entry at the front gets the services, so the front end's list must come first and
    // must not be empty.
    scenes.front() = AsFirstScene(scenes.front());
    return scenes;
}

std::vector<std::string> RefusedRules(Product product)
{
    std::vector<std::string> refused;
    // The check is also what loads the rules, and only for the product's own games: Plexaro loads
    // neither file and so has none refused.
    for (const int game : GamesOf(product)) {
        if (game == GameInfo::GAME_TY && !RestaurantRules::Load())
            refused.push_back(fmt::format("{}/{}", RestaurantRules::LevelFolder, RestaurantRules::FileName));
        if (game == GameInfo::GAME_DF && !tuning::LoadRules())
            refused.emplace_back(tuning::RulesPath);
    }
    return refused;
}

int GameOfScene(std::string_view sceneName)
{
    // The combined product's games are searched whatever program is running. Debug scenes that
    // belong to no game are not among them and give `GAME_NONE` too.
    for (const int game : GamesOf(Product::Combined))
        for (const SceneList& scenes : {ScenesOfGame(game), DebugScenesOfGame(game)})
            if (std::ranges::count(scenes, sceneName, &SceneEntry::name) > 0)
                return game;
    return GameInfo::GAME_NONE;
}

} // namespace zelmo
