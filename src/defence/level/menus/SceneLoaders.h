#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class CameraFader;
class ProgressBar;
class SceneLoad;

/// Moves on to the main menu at the first touch, or after a while. Its state "exit" fades to black.
class Intro final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Init{"init"};
        static constexpr StateName Exit{"exit"};
    };

    std::string sceneOnExit = "000_01_MainMenu";
    Ref<CameraFader> cameraFader;

    bool FinishedFade() const { return finishedFade; }

private:
    void InitStates() override;
    void InitUpdate();
    void ExitBegin();
    void OnCameraFadeComplete() { finishedFade = true; }

    float secondsLeft = 10;
    bool leaving = false;
    bool finishedFade = false;
};

/// Opens a scene after a delay.
class LevelLoadAfterDelay final : public Component {
public:
    std::string level;
    float delay = 0; ///< seconds

private:
    void OnStart() override;
};

/// Adds the scene "Menu" behind the object "BlackBG", and then takes that cover away.
class TransitionToMenu final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Init{"init"};
        static constexpr StateName Dead{"dead"};
    };

private:
    void InitStates() override;
    void BeginLoadingGame();
    void InitUpdate();
    void DeadBegin();
    void CleanUp();

    std::shared_ptr<SceneLoad> load;
};

/// In its state "dead" it fades to black with its object's `CameraFader` and opens "SandyBeaches".
class MenuScript final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Init{"init"};
        static constexpr StateName Dead{"dead"};
    };

private:
    void InitStates() override;
    void DeadBegin();
    void CleanUp();
};

/// Shows the progress of a load in its child "ProgressBar", in front of the camera, and silences the game.
class LoadingScreen final : public Component {
public:
    std::shared_ptr<SceneLoad> loadingOperation; ///< without one it removes its object

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ProgressBar> progressBar;
};

} // namespace zelmo
