#pragma once

#include "engine/scene/SceneLoader.h"

namespace zelmo {

/// The combined app's front end, which is the landing screen. The splash comes first.
SceneList CombinedShell();

/// A single game's, which is the common front end. `withExtras` adds the credits, upsell and
/// "LoggedIn_Vertical" scenes, for a product that has room for them in its count of scenes.
SceneList SingleGameShell(bool withExtras);

namespace shell {

void BuildSplash(Scene& scene);
void BuildIntro(Scene& scene);
void BuildTips(Scene& scene);
void BuildRotate(Scene& scene, bool toVertical);
void BuildLanding(Scene& scene);
void BuildCommonFrontEnd(Scene& scene, bool signsInOnLanding);
void BuildCredits(Scene& scene, bool backToLanding);
/// The combined app's own credits, whichever game was played last.
void BuildCombinedCredits(Scene& scene);
void BuildRegisterUpsell(Scene& scene);
void BuildGamesStatus(Scene& scene);
void BuildZelmos(Scene& scene);

} // namespace shell
} // namespace zelmo
