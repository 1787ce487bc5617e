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
    GameDataManager& saves = *GetGameDataManager();
    saves.Data().loggedInUserEmail.clear();
    GameData::setLoggedInUserPassword("");
    saves.saveGame();
}

Routine ShellScreen::SendJobCode(std::string code, bool& accepted)
{
    const Tracked whileWaiting;
    accepted = false;
    UserAuthenticator::OnAddJobCode.Add(whileWaiting, [&accepted] { accepted = true; });
    co_await authenticator->addJobCode(std::move(code));
}

Routine ShellScreen::FetchTalents()
{
    const std::string user = authenticator->UID;
    // A fetch is dropped while another runs, such as that of the screen before.
    co_await Until([this] { return !authenticator->isBusy(); });
    authenticator->ErrorString.clear();
    for (const bool superZelmos : std::to_array({false, true}))
        if (authenticator->UID == user)
            co_await authenticator->getMyZelmos(superZelmos);
    co_await Until([this] { return authenticator->ZelmoDownloaderCount <= 0; });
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
