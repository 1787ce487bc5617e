#pragma once

#include "defence/level/scenes/LevelFile.h"

namespace zelmo::drenchford {

inline constexpr auto IntroSceneName = "000_00_Intro";

void BuildIntro(Scene& scene);
void BuildMainMenu(Scene& scene);
void BuildLevelSelect(Scene& scene);
/// Tells of the talents, and leads to the app's landing screen.
void BuildZelmoScreen(Scene& scene);
void BuildCredits(Scene& scene);
/// A plain menu that is added to a scene which has the camera.
void BuildQuickMenu(Scene& scene);
/// A short stop on the way to the first level.
void BuildSandyBeaches(Scene& scene);

} // namespace zelmo::drenchford
