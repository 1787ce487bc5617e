#pragma once

#include "shell/common/ShellScreen.h"

namespace zelmo {

/// What the stand-alone games status and talents screens share: the states "landing" and "addZelmoCode", job
/// codes and signing out. They show the server's texts as they come.
class AccountScreen : public ShellScreen {
public:
    struct States {
        static constexpr StateName Landing{"landing"};
        static constexpr StateName AddZelmoCode{"addZelmoCode"};
    };

    void DisplayAddZelmoCode() { GotoState(States::AddZelmoCode); }
    void AddZelmoCodeButtonClicked();
    void DisplayLogoutConfirmationPopup() { Show("Popup_LogoutConfirmation"); }
    void LogoutButtonClicked();
    void BackButtonClicked() override;

    void OnStart() override;

protected:
    void InitStates() override;
    void DisplayAccountError(const std::string& text);

private:
    Routine addZelmoCodeSubmit(std::string code);
};

} // namespace zelmo
