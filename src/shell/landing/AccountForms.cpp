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
    const auto login = NewOutcome();
    co_await authenticator->authenticate(false, Email(LoginForm), Password(LoginForm).text, "", login);
    if (!login->succeeded) {
        Errors().DisplayFailure(login->error);
        co_return;
    }
    // The reply to an empty change brings the user's names, ahead of the user's record.
    co_await Get<ProfileView>()->patchUser("{}");
    const auto record = NewOutcome();
    co_await Landing().RefreshUser(record);
    // Without the user's record the screen cannot go on. Nobody stays signed in on the form then, and what
    // was typed, and a campaign link that led here, stay for another try.
    if (!record->succeeded) {
        Landing().UndoSignIn();
        co_return;
    }
    ForgetPasswords();
}

Routine AccountForms::registerSubmit()
{
    const auto registration = NewOutcome();
    co_await authenticator->registerUser(Email(RegisterForm), Password(RegisterForm).text, "", "", "",
                                         registration);
    if (!registration->succeeded) {
        Errors().DisplayFailure(registration->error);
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
    const auto reset = NewOutcome();
    co_await authenticator->resetPassword(Email(ResetForm), reset);
    if (reset->status != 0)
        Errors().DisplayNetworkError("Password_reset_email_sent", "OK!_");
    else
        Errors().DisplayFailure(reset->error);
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
