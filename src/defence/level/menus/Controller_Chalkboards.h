#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

/// Base of the screens that are a row of chalkboards, the child "Chalkboards". The screen slides in from
/// below in "intro" and goes on to "show". A finger may drag the row, and a spring pulls it to one of its
/// stops.
class Controller_Chalkboards : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Intro{"intro"};
        static constexpr StateName Show{"show"};
    };

    float chalkboardDragMass = 1;
    float chalkboardDragFriction =
        10; ///< the share of its speed that the row keeps each frame; set it below 1
    std::vector<float> tetherPositions; ///< the row's local x at each stop, falling; at least one
    float tetherSpringStrength = 1;
    float tetherVelocityThreshold = 1; ///< world units of a last finger step that counts as a flick
    bool Victory = false;              ///< the screen reports a won level

    void enableInputs();
    void disableInputs();

    void OnStart() override;
    void OnUpdate() override;

protected:
    /// Chooses the stop after a release.
    virtual void updateChalkboardTether();
    virtual void IntroBegin() { Start(SlideIn()); }
    virtual void ShowBegin() {}
    virtual void ShowEnd() {}

    Ref<SceneObject> chalkboards;
    int currentTether = 0;

private:
    void InitStates() final;
    Routine SlideIn();
    void StepSpring();
    float RowX() const { return chalkboards->LocalPosition().x; }
    void MoveRow(float distance);

    bool HandleFingerDown(int finger, Vec2 position);
    bool HandleFingerMove(int finger, Vec2 position);
    bool HandleFingerUp();

    float fingerX = 0;
    float moveDelta = 0;
    float velocity = 0;
    bool tethering = true;
};

} // namespace zelmo
