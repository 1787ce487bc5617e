#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

struct ShellGame;

/// The front end of the single-game products, and where a sign-in link arrives in any product. It takes its
/// first state from the transition token. Guests can play here, each game once on a device.
class Controller_CommonFrontEnd final : public ShellScreen {
public:
    struct States {
        static constexpr StateName Landing{"landing"};
        static constexpr StateName RegisterUpsell{"registerUpsell"};
        static constexpr StateName Splash{"splash"};
        static constexpr StateName EndGame{"endGame"};
        static constexpr StateName LoggedIn{"loggedIn"};
        static constexpr StateName JobCodeStatus{"jobCodeStatus"};
        static constexpr StateName JobCode{"jobCode"};
        static constexpr StateName Credits{"credits"};
        static constexpr StateName OtherGames{"otherGames"};
        static constexpr StateName Login{"login"};
        static constexpr StateName MyZelmos{"myZelmos"};
        static constexpr StateName Logout{"logout"};
    };

    /// The combined app signs in on its landing screen; a single game opens the sign-in page in the browser.
    bool signsInOnLanding = false;

    void PlayWithoutSignupButtonClicked();
    void LoginButtonClicked();
    void PlayButtonClicked(const ShellGame& game);
    void MyZelmosButtonClicked();
    void RegisterUpsellSignupButtonClicked() { LeaveUpsell("_register"); }
    void RegisterUpsellLoginButtonClicked() { LeaveUpsell("_login"); }
    void LogoutButtonClicked();

    /// These three close the menu or the question that they were asked from.
    void JobCodeButtonClicked() { Open(States::JobCode); }
    void CreditsButtonClicked() { Open(States::Credits); }
    void OtherGamesButtonClicked() { Open(States::OtherGames); }
    void SubmitJobCodeButtonClicked();
    /// Empties the title above the job-code field for good, once the player types a code.
    void UpdateJobCodeLabel();
    void CancelToLoggedInButtonClicked() { GotoState(States::LoggedIn); }

    void MenuButtonClicked();
    void ChangeLanguageButtonClicked() { Show("Panel_LanguagePicker"); }
    void BackButtonClicked() override;

private:
    enum class Eligibility { Unknown, Checking, Known, Failed };

    void InitStates() override;
    void OnStart() override;
    void Notify_StateBegan(const State& newState, const State* oldState) override;

    void checkTransitionToScene();
    void GameEnded();
    void SplashBegin();
    Routine checkEligibility();
    Routine CheckAgainAndPlay();
    void EnterAsGuest();
    void SignInWithToken();
    /// Tells the player that a sign-in link did not sign in.
    void ShowWaitingRefusal();
    void ShowBrokenLink();
    Routine getUser();
    Routine jobCodeSubmit(std::string code);
    void SessionFailed(const std::string& errorString);

    /// Somebody is signed in, and not as a guest.
    bool HoldsAccount() const;
    void ForgetUser();

    void LoggedInBegin();
    void RegisterUpsellBegin();
    bool IsClosedToGuest(const ShellGame& game) const;
    void ChangeLanguage();
    void Open(StateName state);
    void LeaveUpsell(const char* token);
    void StepBack();

    Eligibility eligibility = Eligibility::Unknown;
    std::string eligibilityFailure; ///< why the last check failed
    RoutineHandle tokenSignIn;
};

} // namespace zelmo
