#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/level/SoundManager_DF.h"
#include "engine/tween/Tween.h"

namespace zelmo {

/// Gives the `SpriteButton` on its object a job. A press plays the tap sound and then does the job.
class ButtonController : public StateMachineObject {
public:
    DefenceSound tapSound = DefenceSound::UI_ClickSmall;

    /// Acts as if the button had been pressed.
    void Press();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPressed() {}

    void EnableButton(bool enable);
};

/// A button from behind which its children whose names end in "Rollout" slide out to their places. Their
/// buttons work only while they are out.
class ButtonController_Rollout : public ButtonController {
public:
    bool handleButtonPressed = false; ///< a press rolls the children in or out
    bool startRolledOut = false;

    void OnStart() override;

protected:
    void OnPressed() override;
    void RollOut() { Roll(true); }
    void RollIn() { Roll(false); }

private:
    struct Rollout {
        Ref<SceneObject> object;
        Tween slide;
    };

    void Roll(bool out);

    std::vector<Rollout> rollouts;
    bool rolledOut = false;
};

/// A press toggles it between "contracted" and "expanded".
class ButtonController_Expanding : public ButtonController_Rollout {
public:
    struct States {
        static constexpr StateName Expanded{"expanded"};
        static constexpr StateName Contracted{"contracted"};
    };

private:
    void InitStates() override;
    void OnStart() override;
    void OnPressed() override;
};

class ButtonController_Options final : public ButtonController_Expanding {};
class ButtonController_Settings final : public ButtonController_Expanding {};

} // namespace zelmo
