/*
 * Runs the job code form, the error texts and the way back and out for the account screens built
 * on this class. A press of the code button is checked first, then a routine waits for the
 * authenticator and reports through the shared error popup. Derived screens extend OnStart and
 * BackButtonClicked and call the versions here for the common part.
 */
#include "shell/standalone/AccountScreen.h"

#include "engine/scene/SceneLoader.h"
#include "server/UserAuthenticator.h"
#include "shell/common/ErrorPopup.h"

namespace zelmo {

void AccountScreen::InitStates()
{
    AddState({.name = States::Landing});
    AddViewState(States::AddZelmoCode, "ScrollView_AddZelmoCode");
}

void AccountScreen::OnStart()
{
    ShellScreen::OnStart();
    GotoState(States::Landing);
}

void AccountScreen::AddZelmoCodeButtonClicked()
{
    const std::string& code = FieldText(InForm("ScrollView_AddZelmoCode", "InputField_ZelmoCode"));
    if (code.empty())
        Errors().DisplayNetworkError("Zelmo Code cannot be blank.");
    else if (!authenticator->isAddingJobCode())
        Start(addZelmoCodeSubmit(code));
}

// Takes the code by value, so that the text lives in the coroutine across co_await, after the
// button handler has returned.
Routine AccountScreen::addZelmoCodeSubmit(std::string code)
{
    const auto added = NewOutcome();
    co_await authenticator->addJobCode(std::move(code), added);
    if (added->succeeded)
        Errors().DisplayNetworkError(authenticator->JobCodeResultTitle, "OK!");
    else
        DisplayAccountError(added->error);
}

void AccountScreen::DisplayAccountError(const std::string& text)
{
    Errors().DisplayNetworkError(text.empty() ? ErrorPopup::FailureKey(text) : text);
}

void AccountScreen::LogoutButtonClicked()
{
    SignOut();
    SceneLoader::Load("Landing");
}

void AccountScreen::BackButtonClicked()
{
    // One press undoes one layer: the error popup, then the logout question, then the state. With
    // nothing open on landing, it asks about logging out.
    if (Errors().IsOpen())
        Errors().DismissErrorPopupClicked();
    else if (IsShown("Popup_LogoutConfirmation"))
        Hide("Popup_LogoutConfirmation");
    else if (IsInState(States::Landing))
        DisplayLogoutConfirmationPopup();
    else
        GotoState(States::Landing);
}

} // namespace zelmo
