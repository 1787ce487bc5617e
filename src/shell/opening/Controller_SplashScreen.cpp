/*
 * Holds three small components of the opening scenes: a timed logo, a screen that any lifted
 * finger leaves, and a log note about a remembered sign-in. They share no state.
 */
#include "shell/opening/Controller_SplashScreen.h"

#include "core/save/GameDataManager.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneLoader.h"

namespace zelmo {

void Controller_SplashScreen::OnStart()
{
    // Any orientation other than portrait is logged as "LandscapeLeft".
    Log::Info("screen orientation: {}",
              Screen::GetOrientation() == Orientation::Portrait ? "Portrait" : "LandscapeLeft");
    Start(RotateScreen());
}

Routine Controller_SplashScreen::RotateScreen()
{
    constexpr float LogoSeconds = 2;
    Screen::SetOrientation(Orientation::Portrait);
    co_await Seconds(LogoSeconds);
    SceneLoader::Load("Intro_Vertical");
}

void StartSceneInputHandler::OnEnable()
{
    // Paired with the removal in `OnDisable`, so that a disabled component no longer changes the
    // scene.
    Gestures::Current().OnFingerUp.Add(*this, &StartSceneInputHandler::FingerUp);
}

void StartSceneInputHandler::OnDisable()
{
    Gestures::Current().OnFingerUp.Remove(*this);
}

void StartSceneInputHandler::FingerUp(int, Vec2 position, float timeHeldDown)
{
    Log::Info("Untouch detected at: ({:.1f}, {:.1f}) TimeHeld: {}", position.x, position.y, timeHeldDown);
    SceneLoader::Load(sceneToLoad);
}

void RememberMe::OnStart()
{
    Log::Info("start RememberMe");
}

void RememberMe::rememberLogin()
{
    Log::Info("RememberMe:rememberLogin");
    auto* saves = FindService<GameDataManager>();
    // Both the email and the password must be present. Without the save service nothing more is
    // logged, and the values themselves stay out of the log.
    if (saves && !saves->Data().loggedInUserEmail.empty() && !GameData::loggedInUserPassword().empty())
        Log::Info("A sign-in is remembered.");
}

} // namespace zelmo
