/*
 * Lists the scenes of each product, pairing the name that a scene is loaded by with the function
 * that builds it. Both products start from the same shared list and differ in the front end behind
 * its names, in the option given to some builders and in the scenes appended afterwards.
 */
#include "shell/scenes/ShellScenes.h"

namespace zelmo {
namespace {

using namespace shell;
using Builder = std::function<void(Scene&)>;

// Turns a builder that takes an option into one that takes only the scene. Both values are copied
// into the result, since it is called long after this returns.
Builder With(void (*build)(Scene&, bool), bool option)
{
    return [=](Scene& scene) { build(scene, option); };
}

/// What every product has. The two names that other scenes load for the front end open `frontEnd`.
SceneList SharedScenes(const Builder& frontEnd, bool combined)
{
    return {{"Splash", BuildSplash},
            {"Intro_Vertical", BuildIntro},
            {"Login_Vertical", frontEnd},
            {"Landing", frontEnd},
            {"Common_FrontEnd", With(BuildCommonFrontEnd, combined)},
            {"GameTips", BuildTips},
            {"RotateToHorizontal", With(BuildRotate, false)},
            {"RotateToVertical", With(BuildRotate, true)}};
}

void AddExtras(SceneList& scenes, const Builder& frontEnd, bool combined)
{
    scenes.push_back({"LoggedIn_Vertical", frontEnd});
    scenes.push_back({"Credits", With(BuildCredits, combined)});
    scenes.push_back({"RegisterUpsell", BuildRegisterUpsell});
}

} // namespace

SceneList CombinedShell()
{
    SceneList scenes = SharedScenes(BuildLanding, true);
    AddExtras(scenes, BuildLanding, true);
    scenes.push_back({"CombinedCredits", BuildCombinedCredits});
    scenes.push_back({"GamesStatus", BuildGamesStatus});
    scenes.push_back({"Zelmos", BuildZelmos});
    return scenes;
}

SceneList SingleGameShell(bool withExtras)
{
    // The same builder also stands under "Common_FrontEnd", so here every front end name opens the
    // same screen.
    const Builder frontEnd = With(BuildCommonFrontEnd, false);
    SceneList scenes = SharedScenes(frontEnd, false);
    if (withExtras)
        AddExtras(scenes, frontEnd, false);
    return scenes;
}

} // namespace zelmo
