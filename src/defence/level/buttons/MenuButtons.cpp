/*
 * Sends presses out of the menu: to another scene, chosen by saved progress or by the sign-in
 * state, or to mail, a web address or a store page. Targets come from public fields, from the game
 * info or from the settings, and are read at the press, so a change to them counts from the next
 * press.
 */
#include "defence/level/buttons/MenuButtons.h"

#include "core/Settings.h"
#include "core/save/GameDataManager.h"
#include "core/services/GameInfo.h"
#include "defence/level/menus/Navigation.h"
#include "engine/platform/Device.h"
#include "engine/platform/Links.h"
#include "engine/platform/Log.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

void ButtonController_Play_Sprite::OnPressed()
{
    GameDataManager* saves = GetGameDataManager();
    // Without save data the player does not count as a newcomer, and the usual scene opens.
    const bool isNewcomer = saves && !saves->Data().getLevelData("Tutorial_Flick_Flowers").complete;
    if (isNewcomer && !firstPlaythroughOverride.empty())
        OpenScene(firstPlaythroughOverride, showLoadScreen);
    else
        OpenScene(loadSceneOnPress);
}

void ButtonController_StartGame::OnPressed()
{
    const UserAuthenticator& account = *Lookup<UserAuthenticator>();
    // The choice of scene has to wait for the sign-in; the press has no effect beyond the tap
    // sound that came before.
    if (account.isLoggingIn())
        return;
    if (account.isLoggedIn())
        OpenScene(loggedInLevelToLoad, showLoadScreen);
    else
        OpenScene(loggedOutLevelToLoad);
}

void ButtonController_Credits_Sprite::OnPressed()
{
    OpenScene(creditsSceneName);
}

void ButtonController_ZelmoScreen_Sprite::OnPressed()
{
    Log::Info("back to logged in screen");
    ReturnToLanding();
}

void ButtonController_Mail::OnPressed()
{
    const DeviceDescription& device = Device::Description();
    // The device values carry no labels, so whoever reads the mail tells them apart by their
    // order.
    const std::string body = fmt::format("Hi Zelmo! \n\n I was playing Drenchford and thought you should "
                                         "know,\n\n\n\n{};{};{};{};{};{};v1.09.00",
                                         device.model, device.graphicsName, device.graphicsMemoryMegabytes,
                                         device.operatingSystem, device.processor, device.memoryMegabytes);
    Log::Info("ButtonController_Mail: {}", to);
    Links::OpenMail(to, subject, body);
}

void ButtonController_URL::OnPressed()
{
    Links::Open(url);
}

void ButtonController_Rate::OnPressed()
{
    const std::string& storeId = Lookup<GameInfo>()->AppStoreId;
    Log::Info("clicked rate button with id: {}", storeId);
    Links::OpenStorePage(storeId);
}

void ButtonController_TVL_Sprite::OnPressed()
{
    Log::Info("pressed");
    Links::OpenStorePage(Settings::Current().stores.companion.appStoreId);
}

} // namespace zelmo
