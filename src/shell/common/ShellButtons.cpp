#include "shell/common/ShellButtons.h"

#include "core/services/GameInfo.h"
#include "core/services/Lookup.h"
#include "core/services/SceneManager_DF.h"
#include "maze/LevelController_PX.h"
#include "restaurant/SoundManager_TY.h"
#include "shell/common/StoreLinks.h"

namespace zelmo {

void ButtonController_Credits::CreditsButtonClicked()
{
    SceneLoader::Load(sceneName.empty() ? Lookup<GameInfo>()->CreditsSceneName : sceneName);
}

void ButtonController_Title::TitleButtonClicked()
{
    SceneLoader::Load("Landing");
}

void ButtonController_LaunchApp::pressedLaunchApp(std::string_view appName)
{
    if (IsRunningApp(appName, Lookup<GameInfo>()->GameName))
        Log::Info("clicked same app. returning ");
    else
        OpenStorePage(appName);
}

void ButtonController_TVL::TVL_Clicked()
{
    Log::Info("TVL button pressed");
    OpenStorePage("zelmoapp");
}

void ButtonController_Zelmo::ZelmoButtonClicked()
{
    SoundManager_TY::Play(SoundManager_TY::SoundType::GenClick_01);
    const std::string& tutorial = Lookup<GameInfo>()->TutorialSceneName;
    SceneLoader::Load(tutorial.empty() ? LevelController_PX::GetFirstLevelSceneName() : tutorial);
}

void ButtonController_Play::PlayButtonClicked()
{
    if (auto* loader = SceneManager_DF::Get())
        loader->LoadScene("Tutorial");
}

void ButtonController_Login::LoginButtonClicked()
{
    Log::Info("ButtonController_Login: Login Button Clicked.");
}

} // namespace zelmo
