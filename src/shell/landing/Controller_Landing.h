#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

struct ShellGame;

/// The combined app's front end: one state for each view. It chooses among them by the sign-in and by the
/// games that remain. What happens within the views is the work of the components beside it: `AccountForms`,
/// `TalentsView`, `Campaigns`, `SettingsView`, `ProfileView` and `UploadPanel`.
class Controller_Landing final : public ShellScreen {
public:
    struct States {
        static constexpr StateName Landing{"landing"};
        static constexpr StateName Intro{"intro"};
        static constexpr StateName Zelmos{"zelmos"};
        static constexpr StateName GamesStatus{"gamesStatus"};
        static constexpr StateName Settings{"settings"};
        static constexpr StateName Register{"register"};
        static constexpr StateName Login{"login"};
        static constexpr StateName ForgotPassword{"forgotPassword"};
        static constexpr StateName Profile{"profile"};
    };

    /// Enters "intro", "gamesStatus" or "zelmos".
    void findPrimaryState();
    /// Asks the server about the user, applies to a waiting campaign, and chooses the state. The outcome is
    /// that of the question.
    Routine RefreshUser(RequestOutcomePtr outcome = nullptr);
    /// Takes back what a campaign let the player skip.
    void ForceReturnToGamesStatus();

    void DisplayLogoutConfirmationPopup() { Show("Popup_LogoutConfirmation"); }
    void LogoutButtonClicked();
    void BackButtonClicked() override;

private:
    void InitStates() override;
    void OnStart() override;
    void ForeseeViews() const;
    void Notify_StateBegan(const State& newState, const State* oldState) override;

    void graphCompleted(const RequestOutcome& outcome);
    void GamesStatusBegin();
    bool IsWaitingForServer() const;
    bool CloseTopOverlay();
    void StepBack();
};

} // namespace zelmo
