/*
 * Steps through the numbered intro panels and leads on to the sign-in scene. Each move goes
 * through `GotoPanel`, and entering a panel's state runs `PanelBegin`, which sets the buttons.
 */
#include "shell/opening/Controller_IntroVertical.h"

#include "core/services/GameInfo.h"
#include "engine/scene/SceneLoader.h"
#include "shell/common/StoreLinks.h"
#include "shell/opening/LightsPuzzle.h"

namespace zelmo {

void Controller_IntroVertical::InitStates()
{
    for (int number = 0; number <= maxPanels; ++number)
        AddViewState(PanelState(number), fmt::format("Panel_{}", number), [this] { PanelBegin(); });
}

void Controller_IntroVertical::OnStart()
{
    ShellScreen::OnStart();
    GotoPanel(0);
}

void Controller_IntroVertical::GotoPanel(int number)
{
    // The number must be set before the state is entered, because `PanelBegin` reads it.
    currentPanel = number;
    GotoState(PanelState(number));
}

StateName Controller_IntroVertical::PanelState(int number)
{
    // The index is not checked here; the callers keep it from 0 to `maxPanels`.
    return States::Panels[number];
}

void Controller_IntroVertical::PanelBegin()
{
    const bool last = currentPanel == maxPanels;
    Show("Panel_Foreground/Button_Skip", !last);
    Show("Panel_Foreground/Button_Back", currentPanel > 0);
    Show("Panel_Foreground/Button_Next", !last);
    Show("Panel_Foreground/Button_End", last);
    // A panel that holds a puzzle gets a fresh scramble on each entry, also when the user comes
    // back to it.
    if (auto* puzzle = At(fmt::format("Panel_{}", currentPanel)).GetInChildren<LightsPuzzle>())
        puzzle->resetGame();
}

void Controller_IntroVertical::pressedNext()
{
    if (currentPanel >= maxPanels)
        pressedLogin();
    else
        GotoPanel(currentPanel + 1);
}

void Controller_IntroVertical::pressedBack()
{
    if (currentPanel > 0)
        GotoPanel(currentPanel - 1);
}

void Controller_IntroVertical::pressedLogin()
{
    SceneLoader::Load("Login_Vertical");
}

void Controller_IntroVertical::pressedSignup()
{
    // The token is written before the scene is loaded, so that it is there for the sign-in scene
    // to read.
    gameInfo->TransitionToScene = "_register";
    pressedLogin();
}

void Controller_IntroVertical::pressedLaunchApp(std::string_view appName)
{
    OpenStorePage(appName);
}

} // namespace zelmo
