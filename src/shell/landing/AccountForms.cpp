#include "shell/landing/AccountForms.h"

#include "core/widgets/Widgets.h"
#include "server/UserAuthenticator.h"
#include "shell/common/ErrorPopup.h"
#include "shell/landing/ProfileView.h"

namespace zelmo {
namespace {

constexpr std::string_view RegisterForm = "ScrollView_Register";
constexpr std::string_view LoginForm = "ScrollView_Login";
constexpr std::string_view ResetForm = "ScrollView_ForgotPassword";

} // namespace

void AccountForms::SwitchToRegisterButtonClicked()
{
    CopyCredentials(LoginForm, RegisterForm);
    Landing().GotoState(Controller_Landing::States::Register);
}

void AccountForms::SwitchToLoginButtonClicked()
{
    CopyCredentials(RegisterForm, LoginForm);
    Landing().GotoState(Controller_Landing::States::Login);
}

void AccountForms::ForgotPasswordButtonClicked()
{
    Email(ResetForm) = Email(LoginForm);
    Landing().GotoState(Controller_Landing::States::ForgotPassword);
}

void AccountForms::PasswordVisButtonClicked()
{
    const std::string_view form =
        Landing().IsInState(Controller_Landing::States::Login) ? LoginForm : RegisterForm;
    SetMasked(form, !Password(form).masked);
}

void AccountForms::Submit(Routine request)
{
    if (!submission.IsRunning())
        submission = Start(std::move(request));
}

Routine AccountForms::loginSubmit()
{
    co_await authenticator->authenticate(false, Email(LoginForm), Password(LoginForm).text, "");
    if (!authenticator->isLoggedIn() || !authenticator->ErrorString.empty()) {
        Errors().DisplayFailure(authenticator->ErrorString);
        co_return;
    }
    // The reply to an empty change brings the user's names. It comes first, as both requests share one error
    // text.
    co_await Get<ProfileView>()->patchUser("{}");
    co_await Landing().RefreshUser();
    // Without the user's record the screen cannot go on. Nobody stays signed in on the form then, and what
    // was typed stays for another try.
    if (!authenticator->ErrorString.empty()) {
        Landing().SignOut();
        co_return;
    }
    ForgetPasswords();
}

Routine AccountForms::registerSubmit()
{
    co_await authenticator->registerUser(Email(RegisterForm), Password(RegisterForm).text, "", "", "");
    if (!authenticator->isRegistered()) {
        Errors().DisplayFailure(authenticator->ErrorString);
        co_return;
    }
    ForgetPasswords();
    co_await Landing().RefreshUser();
}

/// Whatever the server answers, the text is the same, so that it does not tell who has an account.
Routine AccountForms::forgotPasswordSubmit()
{
    if (Email(ResetForm).empty()) {
        Errors().DisplayNetworkError("Email_cannot_be_blank.");
        co_return;
    }
    co_await authenticator->resetPassword(Email(ResetForm));
    if (authenticator->wasResetAnswered())
        Errors().DisplayNetworkError("Password_reset_email_sent", "OK!_");
    else
        Errors().DisplayFailure(authenticator->ErrorString);
}

void AccountForms::EmptyAllForms()
{
    ForgetPasswords();
    for (TextField* field : At(LoginForm).Parent()->GetAllInChildren<TextField>())
        field->text.clear();
}

void AccountForms::CopyCredentials(std::string_view from, std::string_view to)
{
    Email(to) = Email(from);
    Password(to).text = Password(from).text;
}

void AccountForms::ForgetPasswords()
{
    for (const std::string_view form : {RegisterForm, LoginForm}) {
        Password(form).text.clear();
        SetMasked(form, true);
    }
}

void AccountForms::SetMasked(std::string_view form, bool masked)
{
    Password(form).masked = masked;
    Password(form).Object().Find<Image>("Button_PasswordVis/Icon")->sprite =
        CommonIcon(masked ? "eye" : "eye_off");
}

TextField& AccountForms::Password(std::string_view form) const
{
    return At<TextField>(InForm(form, "InputField_Password"));
}

} // namespace zelmo
