/*
 * Pairs each scene name with the function that builds the scene, the campaign levels first and the
 * fixed menus after them.
 */
#include "defence/level/scenes/DefenceScenes.h"

#include "defence/level/scenes/LevelBuilder.h"
#include "defence/level/scenes/MenuScenes.h"

namespace zelmo {

SceneList DefenceScenes()
{
    using namespace drenchford;
    SceneList scenes;
    // Each lambda keeps its own copy of the level, since the loop's reference ends long before the
    // scene is built.
    for (const LevelFile& level : LoadCampaign())
        scenes.push_back({level.name, [level](Scene& scene) { BuildLevel(scene, level); }});
    scenes.insert(scenes.end(), {{IntroSceneName, BuildIntro},
                                 {"000_01_MainMenu", BuildMainMenu},
                                 {"000_02_LevelSelect", BuildLevelSelect},
                                 {"000_04_ZelmoScreen", BuildZelmoScreen},
                                 {"000_05_Credits", BuildCredits},
                                 {"Menu", BuildQuickMenu},
                                 {"SandyBeaches", BuildSandyBeaches}});
    return scenes;
}

} // namespace zelmo
