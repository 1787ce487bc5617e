/*
 * Decides what the main menu shows as it starts: the info panel or the menu itself, and the name
 * of the player; it also rolls the credits. The panel depends on the sign-in and on a countdown of
 * visits kept in the saved data.
 */
#include "defence/level/menus/MainMenu.h"

#include "core/save/GameDataManager.h"
#include "core/text/Localizer.h"
#include "defence/level/director/Controller_TutorialPanel.h"
#include "defence/level/menus/MenuSprites.h"
#include "defence/level/menus/Navigation.h"
#include "engine/draw/TextRenderer.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

void Controller_ZelmoInfoPanel::OnStart()
{
    constexpr int FewestVisitsWithout = 2;
    constexpr int MostVisitsWithout = 3;
    Object()
        .Find<Controller_TutorialPanel>("ZelmoInfoPanel")
        ->NotifyComplete.Add(*this, &Controller_ZelmoInfoPanel::IntroComplete);

    // A signed-in player goes straight to the menu, and that visit leaves the countdown as it was.
    const auto* account = FindService<UserAuthenticator>();
    if (account && account->isLoggedIn())
        return ShowPanel(false);
    GameDataManager* saves = GetGameDataManager();
    if (!saves)
        return;

    // This is a reference, so the assignment below changes the saved data itself. From 2, the next
    // two visits count down to 1 and 0 without the panel; the one after finds 0, shows it and
    // draws a new delay.
    int& visitsLeft = saves->Data().introPanelDelay;
    const bool due = visitsLeft <= 0;
    visitsLeft = due ? Random::Integer(FewestVisitsWithout, MostVisitsWithout + 1) : visitsLeft - 1;
    ShowPanel(due);
}

void Controller_ZelmoInfoPanel::ShowPanel(bool shown)
{
    setChildActive(Object(), "ZelmoInfoPanel", shown);
    setChildActive(Object(), "MainMenuScreen", !shown);
}

void UsernameDisplay::OnStart()
{
    ShowName();
    setChildActive(Object(), "Data", false);
}

// A login may be reported before this object has started. Nothing is lost by ignoring it, because
// OnStart reads the current account itself.
void UsernameDisplay::OnLogin()
{
    if (HasStarted())
        ShowName();
}

void UsernameDisplay::OnLoginStart()
{
    if (HasStarted())
        setChildText(Object(), "Name", Localizer::LocalizeText("DF_Logging_in"));
}

void UsernameDisplay::ShowName()
{
    const auto* account = FindService<UserAuthenticator>();
    if (!account)
        return;
    setChildText(Object(), "Name",
                 account->isLoggedIn() ? account->FirstName : Localizer::LocalizeText("DF_Login_or_Sign_up"));
    setChildActive(Object(), "NotYou", account->isLoggedIn());
}

void ScrollingCredits::OnStart()
{
    constexpr float RollSeconds = 50;
    Get<TextRenderer>()->text = credits;
    Tween::MoveLocalBy(Object(), {0, scrollLength, 0}, RollSeconds)
        .With(Ease::Linear)
        .OnComplete(ReturnToLanding);
}

} // namespace zelmo
