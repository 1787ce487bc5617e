/*
 * Shows the logo of the current game, turns the screen and loads the next scene. `toVertical`
 * selects the short way upright or the longer one through `TurnToLandscape`. Both end by taking
 * the transition token.
 */
#include "shell/opening/Controller_Rotate.h"

#include "core/text/Localizer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "shell/common/Games.h"

namespace zelmo {
namespace {

constexpr float TurnSeconds = 0.5F;
constexpr float LogoSeconds = 2.5F;

} // namespace

void Controller_Rotate::OnStart()
{
    Time::SetScale(1);
    for (const ShellGame& game : ShellGames)
        Show(fmt::format("Splash_{}", game.code), gameInfo->GameName == game.gameName);
    SetText("Text",
            authenticator->UnregisteredSession ? Localizer::LocalizeText("If_You_Are_Playing_As_Part") : "");
    Start(RotateScreen());
}

Routine Controller_Rotate::RotateScreen()
{
    // The way upright waits 0.5 seconds in all; the way to landscape adds two turns of 0.5 and the
    // logo's 2.5, about 4 together.
    co_await Seconds(TurnSeconds);
    if (toVertical) {
        Screen::SetOrientation(Orientation::Portrait);
        Hide("Black_FG");
    } else {
        co_await TurnToLandscape();
    }
    // The old token is taken and replaced in one step, so it is used once. On the way upright
    // "_endGame" is left for the scene that loads next, even when the old token was empty and
    // `targetScene` is opened.
    const std::string token = std::exchange(gameInfo->TransitionToScene, toVertical ? "_endGame" : "");
    SceneLoader::Load(token.empty() ? targetScene : token);
}

/// Some phones ignore the first request, so it is made twice, behind the cover.
Routine Controller_Rotate::TurnToLandscape()
{
    for (const Orientation orientation : std::to_array({Orientation::Landscape, Orientation::Portrait})) {
        Screen::SetOrientation(orientation);
        co_await Seconds(TurnSeconds);
    }
    Screen::SetOrientation(Orientation::Landscape);
    Hide("Black_FG");
    co_await Seconds(LogoSeconds);
}

} // namespace zelmo
