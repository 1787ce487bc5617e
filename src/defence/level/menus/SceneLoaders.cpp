/*
 * Carries the game from one scene to the next: the intro, a timed load, the menu loaded behind a
 * cover, a fade into a level and the loading screen. The state machines register their handlers in
 * InitStates and enter their first state there. TransitionToMenu moves itself on when its load is
 * done, whereas Intro and MenuScript do not enter their fading states by themselves.
 */
#include "defence/level/menus/SceneLoaders.h"

#include "core/widgets/CameraFader.h"
#include "core/widgets/ProgressBar.h"
#include "defence/level/SoundManager_DF.h"
#include "defence/level/menus/Navigation.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace zelmo {

void Intro::InitStates()
{
    AddState({.name = States::Init, .OnStateUpdate = &Intro::InitUpdate});
    AddState({.name = States::Exit, .OnStateBegin = &Intro::ExitBegin});
    GotoState(States::Init);
}

void Intro::InitUpdate()
{
    secondsLeft -= Time::Delta();
    // Opening the scene does not leave this state, so the update can run again while the load goes
    // on. The flag is set only once the time is up or a touch came, and keeps the load from being
    // started twice.
    if ((secondsLeft <= 0 || Input::PointerWentDown()) && !std::exchange(leaving, true))
        OpenScene(sceneOnExit, true);
}

void Intro::ExitBegin()
{
    finishedFade = false;
    // The handler is added before the fade starts, so that its completion cannot be missed.
    cameraFader->NotifyFadeComplete.Add(*this, &Intro::OnCameraFadeComplete);
    cameraFader->fadeOut();
}

void LevelLoadAfterDelay::OnStart()
{
    After(delay, [this] { OpenScene(level, true); });
}

void TransitionToMenu::InitStates()
{
    AddState({.name = States::Init,
              .OnStateBegin = &TransitionToMenu::BeginLoadingGame,
              .OnStateUpdate = &TransitionToMenu::InitUpdate});
    AddState({.name = States::Dead, .OnStateBegin = &TransitionToMenu::DeadBegin});
    GotoState(States::Init);
}

void TransitionToMenu::BeginLoadingGame()
{
    load = SceneLoader::LoadInBackground("Menu", true);
}

void TransitionToMenu::InitUpdate()
{
    if (load->IsDone())
        GotoState(States::Dead);
}

void TransitionToMenu::DeadBegin()
{
    constexpr Vec3 OutOfTheWay{-22, 18, 0};
    constexpr float MoveSeconds = 0.5F;
    // Without a cover there is no move to wait for, but the object must still be destroyed, so
    // CleanUp is called directly.
    if (SceneObject* cover = Scene::Find("BlackBG"))
        Tween::Move(*cover, OutOfTheWay, MoveSeconds).OnComplete(*this, &TransitionToMenu::CleanUp);
    else
        CleanUp();
}

void TransitionToMenu::CleanUp()
{
    // The cover is looked up afresh, because CleanUp is also reached without one and, after the
    // move, half a second later.
    if (SceneObject* cover = Scene::Find("BlackBG"))
        cover->Destroy();
    Destroy();
}

void MenuScript::InitStates()
{
    AddState({.name = States::Init});
    AddState({.name = States::Dead, .OnStateBegin = &MenuScript::DeadBegin});
    GotoState(States::Init);
}

void MenuScript::DeadBegin()
{
    Get<CameraFader>()->NotifyFadeComplete.Add(*this, &MenuScript::CleanUp);
    Get<CameraFader>()->fadeOut();
}

void MenuScript::CleanUp()
{
    // Removing the handler keeps a later fade of the same fader from loading the scene again.
    Get<CameraFader>()->NotifyFadeComplete.Remove(*this);
    SceneLoader::LoadInBackground("SandyBeaches");
}

void LoadingScreen::OnStart()
{
    constexpr Vec3 BeforeTheCamera{0, 0, 9};
    if (!loadingOperation) {
        Log::Warning("LoadingScreen: No loading operation defined. Destroying loading screen");
        return Object().Destroy();
    }
    SceneObject* guiCamera = Scene::Find("GUICamera");
    // The position is local, so it places the screen before the camera only once the parent is
    // set.
    Object().SetParent(guiCamera ? guiCamera : &Camera::Main()->Object());
    Object().SetLocalPosition(BeforeTheCamera);

    progressBar = Object().Find<ProgressBar>("ProgressBar");
    progressBar->addEvent(1, "default");
    progressBar->Initialize(1, 0);
    SoundManager_DF::Silence(true);
}

void LoadingScreen::OnUpdate()
{
    // The bar is also unset when OnStart gave up for want of a load, so this check protects the
    // use of the load as well.
    if (progressBar)
        progressBar->SetCurrentValue(loadingOperation->Progress());
}

} // namespace zelmo
