/*
 * Chooses which front-end view is open and reacts to sign-in, campaign links and the back button.
 * `OnStart` enters the viewless landing state, and `findPrimaryState` then picks the intro, the
 * games board or the talents from the sign-in and the games' flags. `RefreshUser`,
 * `ForceReturnToGamesStatus` and the way back from the settings or the profile end in that same
 * choice, so its rule stands in one place. The flags live in the shared `gameInfo` and the sign-in
 * in the shared `authenticator`; both must be up to date before the choice is made.
 */
#include "shell/landing/Controller_Landing.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "shell/common/ErrorPopup.h"
#include "shell/common/GameStarter.h"
#include "shell/common/Games.h"
#include "shell/common/GamesBoard.h"
#include "shell/landing/AccountForms.h"
#include "shell/landing/Campaigns.h"
#include "shell/landing/ProfileView.h"
#include "shell/landing/SettingsView.h"
#include "shell/landing/TalentsView.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Controller_Landing::InitStates()
{
    AddState({.name = States::Landing});
    AddViewState(States::Intro, "ScrollView_Intro");
    AddViewState(States::Register, "ScrollView_Register");
    AddViewState(States::Login, "ScrollView_Login");
    AddViewState(States::ForgotPassword, "ScrollView_ForgotPassword");
    // The callbacks of this and the next three views refill them on entry, since the sign-in or
    // the games may have changed since the last visit.
    AddViewState(States::GamesStatus, "ScrollView_GamesStatus", [this] { GamesStatusBegin(); });
    AddViewState(States::Zelmos, "ScrollView_Zelmos", [this] { Get<TalentsView>()->Begin(); });
    AddViewState(States::Settings, "ScrollView_Settings", [this] { Get<SettingsView>()->Begin(); });
    AddViewState(States::Profile, "ScrollView_Profile", [this] { Get<ProfileView>()->Begin(); });
}

void Controller_Landing::OnStart()
{
    ShellScreen::OnStart();
    Get<GameStarter>()->OnFailed.Add(Errors(), &ErrorPopup::DisplayFailure);
    GotoState(States::Landing);
    findPrimaryState();
    ForeseeViews();
}

/// Where they first showed, the board's pictures of the games took 5 to 13 ms to rasterise, and again at
/// each return from a game, and the texts of the form to sign up 7 ms.
void Controller_Landing::ForeseeViews() const
{
    const auto foresee = [](SceneObject& view) {
        // A view without a canvas above it is left out.
        if (Canvas* canvas = view.GetInParents<Canvas>())
            canvas->foreseen.emplace_back(view);
    };
    foresee(At("ScrollView_GamesStatus"));
    // The form to sign up is offered only to a user who is signed out, so its texts are prepared
    // for that case alone.
    if (!authenticator->isLoggedIn())
        foresee(At("ScrollView_Register"));
}

void Controller_Landing::Notify_StateBegan(const State& newState, const State*)
{
    Show("Panel_Footer", newState.name == States::GamesStatus || newState.name == States::Zelmos);
    Get<GameStarter>()->CleanupSessionListeners();
}

void Controller_Landing::findPrimaryState()
{
    const GameInfo& info = *gameInfo;
    // `completed` and `skipped` are pointers to members, which let one loop read each game's own
    // flags. Either flag is enough: with one game completed and the others skipped, the talents
    // open.
    const auto isDone = [&](const ShellGame& game) { return info.*game.completed || info.*game.skipped; };
    if (!authenticator->isLoggedIn()) {
        GotoState(States::Intro);
    } else if (std::ranges::all_of(ShellGames, isDone)) {
        GotoState(States::Zelmos);
        // Entering the state only fills in the labels; the talents are fetched by this call. A
        // return by way of this method therefore fetches again.
        Get<TalentsView>()->getZelmos();
    } else {
        GotoState(States::GamesStatus);
    }
}

Routine Controller_Landing::RefreshUser(RequestOutcomePtr outcome)
{
    // A caller that passes an outcome can read the result from it afterwards; without one, a local
    // outcome serves `graphCompleted`.
    if (!outcome)
        outcome = NewOutcome();
    co_await authenticator->getUserGraphQL(outcome);
    graphCompleted(*outcome);
}

void Controller_Landing::graphCompleted(const RequestOutcome& outcome)
{
    if (!outcome.succeeded) {
        Errors().DisplayFailure(outcome.error);
        return;
    }
    // An answer that comes while the settings are open must not pull the user out of them.
    // `StepBack` makes the choice when they are left.
    if (IsInState(States::Settings))
        return;
    if (gameInfo->FromCampaignLink)
        Start(Get<Campaigns>()->ApplyToJob());
    findPrimaryState();
}

void Controller_Landing::ForceReturnToGamesStatus()
{
    // Only the skips are cleared. A player who has completed every game still lands on the
    // talents, whatever the method's name says.
    for (const ShellGame& game : ShellGames)
        *gameInfo.*game.skipped = false;
    findPrimaryState();
}

void Controller_Landing::GamesStatusBegin()
{
    SetText(InForm("ScrollView_GamesStatus", "Text_MyEmail"), authenticator->Email);
    At<GamesBoard>("ScrollView_GamesStatus/Viewport/Content").Refresh(*gameInfo);
}

void Controller_Landing::LogoutButtonClicked()
{
    Hide("Popup_LogoutConfirmation");
    // The forms and the talents are emptied after the sign-out, so that the next user of the
    // device does not find the last one's entries.
    SignOut();
    Get<AccountForms>()->EmptyAllForms();
    Get<TalentsView>()->ForgetUser();
    GotoState(States::Intro);
}

void Controller_Landing::BackButtonClicked()
{
    // While a request is running the button does nothing. Otherwise one press either closes one
    // overlay or goes one step back, not both.
    if (!IsWaitingForServer() && !CloseTopOverlay())
        StepBack();
}

bool Controller_Landing::IsWaitingForServer() const
{
    return authenticator->isLoggingIn() || authenticator->isRegistering() || authenticator->isResetting() ||
           authenticator->isLoggingOut() || logger->isCreatingSession();
}

bool Controller_Landing::CloseTopOverlay()
{
    // The order is the precedence: with the error popup open over another popup, the error goes
    // first.
    return CloseFirstShown({ErrorPopup::Name, "Popup_CampaignActivation", "Popup_CampaignConfirmation",
                            "Popup_ZelmoDescription", "Popup_LogoutConfirmation", "ScrollView_AddZelmoCode",
                            "Panel_LanguagePicker", "Panel_DataUpload", "Panel_CampaignStatus"});
}

void Controller_Landing::StepBack()
{
    // The way back from the login form leads to the form to sign up, not straight to the intro.
    // The two main views have no view behind them, so they ask about signing out.
    if (IsInState(States::Intro))
        Engine::Quit();
    else if (IsInState(States::Register))
        GotoState(States::Intro);
    else if (IsInState(States::Login))
        GotoState(States::Register);
    else if (IsInState(States::ForgotPassword))
        GotoState(States::Login);
    else if (IsInState(States::GamesStatus) || IsInState(States::Zelmos))
        DisplayLogoutConfirmationPopup();
    else if (IsInState(States::Settings) || IsInState(States::Profile))
        findPrimaryState();
}

} // namespace zelmo
