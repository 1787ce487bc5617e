#include "shell/landing/Controller_Landing.h"

#include "engine/Engine.h"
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
    AddState({.name = "landing"});
    AddViewState("intro", "ScrollView_Intro");
    AddViewState("register", "ScrollView_Register");
    AddViewState("login", "ScrollView_Login");
    AddViewState("forgotPassword", "ScrollView_ForgotPassword");
    AddViewState("gamesStatus", "ScrollView_GamesStatus", [this] { GamesStatusBegin(); });
    AddViewState("zelmos", "ScrollView_Zelmos", [this] { Get<TalentsView>()->Begin(); });
    AddViewState("settings", "ScrollView_Settings", [this] { Get<SettingsView>()->Begin(); });
    AddViewState("profile", "ScrollView_Profile", [this] { Get<ProfileView>()->Begin(); });
}

void Controller_Landing::OnStart()
{
    ShellScreen::OnStart();
    Get<GameStarter>()->OnFailed.Add(Errors(), &ErrorPopup::DisplayFailure);
    GotoState("landing");
    findPrimaryState();
}

void Controller_Landing::Notify_StateBegan(const State& newState, const State*)
{
    Show("Panel_Footer", newState.name == "gamesStatus" || newState.name == "zelmos");
    Get<GameStarter>()->CleanupSessionListeners();
}

void Controller_Landing::findPrimaryState()
{
    const GameInfo& info = *gameInfo;
    const auto isDone = [&](const ShellGame& game) { return info.*game.completed || info.*game.skipped; };
    if (!authenticator->isLoggedIn()) {
        GotoState("intro");
    } else if (std::ranges::all_of(ShellGames, isDone)) {
        GotoState("zelmos");
        Get<TalentsView>()->getZelmos();
    } else {
        GotoState("gamesStatus");
    }
}

Routine Controller_Landing::RefreshUser(RequestOutcomePtr outcome)
{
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
    if (IsInState("settings"))
        return;
    if (gameInfo->FromCampaignLink)
        Start(Get<Campaigns>()->ApplyToJob());
    findPrimaryState();
}

void Controller_Landing::ForceReturnToGamesStatus()
{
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
    SignOut();
    Get<AccountForms>()->EmptyAllForms();
    Get<TalentsView>()->ForgetUser();
    GotoState("intro");
}

void Controller_Landing::BackButtonClicked()
{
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
    return CloseFirstShown({ErrorPopup::Name, "Popup_CampaignActivation", "Popup_CampaignConfirmation",
                            "Popup_ZelmoDescription", "Popup_LogoutConfirmation", "ScrollView_AddZelmoCode",
                            "Panel_LanguagePicker", "Panel_DataUpload", "Panel_CampaignStatus"});
}

void Controller_Landing::StepBack()
{
    if (IsInState("intro"))
        Engine::Quit();
    else if (IsInState("register"))
        GotoState("intro");
    else if (IsInState("login"))
        GotoState("register");
    else if (IsInState("forgotPassword"))
        GotoState("login");
    else if (IsInState("gamesStatus") || IsInState("zelmos"))
        DisplayLogoutConfirmationPopup();
    else if (IsInState("settings") || IsInState("profile"))
        findPrimaryState();
}

} // namespace zelmo
