/*
 * Leads through the tips in order and then loads the scene that turns the screen.
 */
#include "shell/opening/Controller_GameTips.h"

#include "engine/scene/SceneLoader.h"

namespace zelmo {

void Controller_GameTips::InitStates()
{
    for (int number = 1; number <= TipCount; ++number)
        AddViewState(States::Tips.at(number - 1), fmt::format("Panel_Tips_{}", number));
}

void Controller_GameTips::OnStart()
{
    ShellScreen::OnStart();
    GotoState(States::Tips.front());
}

void Controller_GameTips::TipButtonClicked(int number)
{
    if (number < TipCount) {
        Log::Info("Controller:GameTips: Tip {} Clicked.", number);
        // Tips are counted from 1 but the array from 0, so `number` is already the index of the
        // next tip: button 2 opens "tips3".
        GotoState(States::Tips.at(number));
        return;
    }
    Log::Info("Controller:GameTips: Tip {} Clicked. Game Tips Complete. Loading Rotate.", number);
    SceneLoader::Load("RotateToHorizontal");
}

} // namespace zelmo
