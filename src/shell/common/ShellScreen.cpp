#include "shell/common/ShellScreen.h"

#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "core/text/Languages.h"
#include "core/text/Localizer.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "server/UserAuthenticator.h"
#include "telemetry/Logger.h"

namespace zelmo {

void ShellScreen::OnStart()
{
    Time::SetScale(1);
    Screen::SetOrientation(Orientation::Portrait);
    gameInfo->DeviceID = Device::Id();
}

void ShellScreen::StartAndRetryUploads()
{
    Log::Info("time scale: {}", Time::Scale());
    ShellScreen::OnStart();
    Log::Info("time scale: {}", Time::Scale());
    logger->RetryFailedBatches();
}

void ShellScreen::OnUpdate()
{
    StateMachineObject::OnUpdate();
    if (Input::BackWentDown())
        BackButtonClicked();
}

void ShellScreen::PickLanguage(std::string_view language)
{
    const LanguageInfo* known = FindLanguage(language);
    if ((known ? known->code : language) == Localizer::Language())
        return;
    *Localizer::Overridden = true;
    Localizer::SetLanguage(language);
}

void ShellScreen::SignOut()
{
    // The account client does not wait for the server, so this has ended on return.
    Start(authenticator->logout());
    ForgetSavedCredentials();
}

void ShellScreen::UndoSignIn()
{
    Start(authenticator->undoSignIn());
    ForgetSavedCredentials();
}

void ShellScreen::ForgetSavedCredentials()
{
    GameDataManager& saves = *GetGameDataManager();
    saves.Data().loggedInUserEmail.clear();
    GameData::setLoggedInUserPassword("");
    saves.saveGame();
}

Routine ShellScreen::FetchTalents(RequestOutcomePtr outcome)
{
    const std::string user = authenticator->UID;
    // A fetch is dropped while another runs, such as that of the screen before.
    co_await Until([this] { return !authenticator->isBusy(); });
    authenticator->ErrorString.clear();
    for (const bool superZelmos : std::to_array({false, true})) {
        const auto list = NewOutcome();
        if (authenticator->UID == user)
            co_await authenticator->getMyZelmos(superZelmos, list);
        if (!list->error.empty())
            outcome->error = list->error;
    }
    co_await Until([this] { return authenticator->ZelmoDownloaderCount <= 0; });
    outcome->succeeded = authenticator->isZelmoDataRetrieved();
}

void ShellScreen::AddViewState(StateName name, std::string view, std::function<void()> begin)
{
    const auto show = [this, view, begin] {
        Show(view);
        if (begin)
            begin();
    };
    AddState({.name = name, .OnStateBegin = show, .OnStateEnd = [this, view] { Hide(view); }});
}

} // namespace zelmo
