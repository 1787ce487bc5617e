#pragma once

#include "defence/level/buttons/ButtonController.h"

namespace zelmo {

class LevelController;

/// Pauses and resumes the level, also when the app goes to the background. While "paused" it shows
/// "TopLeftAnchor/Settings" and "PauseOverlay", which are below its grandparent.
class ButtonController_Pause final : public ButtonController_Rollout {
public:
    struct States {
        static constexpr StateName Paused{"paused"};
        static constexpr StateName Unpaused{"unpaused"};
    };

private:
    void InitStates() override;
    void OnStart() override;
    void OnPressed() override;
    void OnFocusChanged(bool hasFocus) override;

    void PausedBegin();
    void UnpausedBegin();
    void ShowPauseScreen(bool shown);
    SceneObject& Hud() const { return *Object().Parent()->Parent(); }

    Ref<LevelController> levelController;
};

/// Goes on to the next level, unless the level-complete screen shows a defeat.
class ButtonController_Continue final : public ButtonController {
    void OnStart() override;
    void OnPressed() override;
};

class ButtonController_Restart final : public ButtonController {
    void OnPressed() override;
};

class ButtonController_ReturnToLevelSelect final : public ButtonController {
    void OnPressed() override;
};

} // namespace zelmo
