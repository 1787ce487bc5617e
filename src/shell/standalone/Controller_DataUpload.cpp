/*
 * Drives a panel whose state decides which one of its child objects is visible. The login state
 * picks between ready and logged out, at the start and again after an upload press. A press starts
 * a routine that asks the logger to retry, holds the button for a while and then passes through
 * the post-upload state.
 */
#include "shell/standalone/Controller_DataUpload.h"

#include "engine/ui/Button.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

namespace zelmo {

void Controller_DataUpload::InitStates()
{
    AddState({.name = States::LoggedOut, .OnStateBegin = [this] { ShowOnly("LoggedOut"); }});
    AddState({.name = States::NoWifi, .OnStateBegin = [this] { ShowOnly("NoWifi"); }});
    AddState({.name = States::Ready, .OnStateBegin = [this] { ShowOnly("Ready"); }});
    // This state shows no child of its own. The last one stays until the update handler moves on
    // to Ready or LoggedOut.
    AddState({.name = States::PostUpload, .OnStateUpdate = &Controller_DataUpload::updateState});
}

void Controller_DataUpload::updateState()
{
    GotoState(authenticator->isLoggedIn() ? States::Ready : States::LoggedOut);
}

void Controller_DataUpload::ShowOnly(std::string_view child)
{
    for (SceneObject* own : Object().Children())
        own->SetActive(own->name == child);
}

void Controller_DataUpload::UploadButtonClicked()
{
    if (!bUploading)
        Start(uploadBatches());
}

Routine Controller_DataUpload::uploadBatches()
{
    constexpr float UploadSeconds = 3;
    const Ref<Button> button = Object().GetInChildren<Button>();
    bUploading = true;
    SetInteractable(button, false);
    logger->RetryFailedBatches();
    co_await NextFrame();
    // The wait has a fixed length and does not follow the result of the uploads.
    co_await Seconds(UploadSeconds);
    GotoState(States::PostUpload);
    bUploading = false;
    SetInteractable(button, true);
}

void Controller_DataUpload::SetInteractable(const Ref<Button>& button, bool interactable)
{
    if (button)
        button->interactable = interactable;
}

} // namespace zelmo
