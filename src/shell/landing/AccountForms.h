#pragma once

#include "shell/landing/LandingPart.h"

namespace zelmo {

class TextField;

/// Registration, sign-in and the password reset.
class AccountForms final : public LandingPart {
public:
    void GetStartedButtonClicked() { Landing().GotoState(Controller_Landing::States::Register); }
    /// These three take what has been typed along to the other form.
    void SwitchToRegisterButtonClicked();
    void SwitchToLoginButtonClicked();
    void ForgotPasswordButtonClicked();
    void PasswordVisButtonClicked();

    /// A press is ignored while the one before is being answered.
    void LoginButtonClicked() { Submit(loginSubmit()); }
    void RegisterButtonClicked() { Submit(registerSubmit()); }
    void ResetPasswordButtonClicked() { Submit(forgotPasswordSubmit()); }

    /// So that the next user finds nothing of the last one's.
    void EmptyAllForms();

private:
    void Submit(Routine request);
    Routine loginSubmit();
    Routine registerSubmit();
    Routine forgotPasswordSubmit();

    void CopyCredentials(std::string_view from, std::string_view to);
    void ForgetPasswords();
    void SetMasked(std::string_view form, bool masked);
    std::string& Email(std::string_view form) const { return FieldText(InForm(form, "InputField_Email")); }
    TextField& Password(std::string_view form) const;

    RoutineHandle submission;
};

} // namespace zelmo
