#pragma once

/// Small controls from earlier designs of the launcher.

#include "core/input/Controller.h"
#include "defence/launcher/controls/FreeHandController.h"

namespace zelmo {

/// Spins its object while a finger is down. On release the object flies off under a gravity of its own, and
/// returns when it has fallen out of play.
class Controller_TouchTwirl final : public FreeHandController {
public:
    float initialSpeed = 2000;
    float gravityY = -2500;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFingerDown(int fingerIndex, Vec2 fingerPos) override;
    void OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown) override;

    void Fly();

    bool spinUp = false;
    bool inFlight = false;
    Vec2 speed{0};
    Vec3 initialPosition{0};
    float initialRotation = 0;
};

/// Names the two fingers of a filling gesture. It does not answer them.
class Controller_Fill final : public FreeHandController {
public:
    int FingerIndex_First = 0;
    int FingerIndex_Second = 0;
};

/// A value from 0 to 1. It logs and consumes the touches on it.
class DragBar final : public Controller {
public:
    /// With the new value and the old one.
    Event<float, float> OnAlphaUpdate;

    float Alpha() const { return alpha; }
    void SetAlpha(float value);

private:
    void RegisterInputEvents() override;

    bool Input_OnFingerDown(int fingerIndex, Vec2 fingerPos);
    bool Input_OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown);

    float alpha = 0;
};

/// Has the `SpriteButton` on its object put the main camera back where the level began.
class ReturnToContraption final : public Component {
    void OnStart() override;

    void OnPressed();

    Vec3 returnPosition{0};
};

} // namespace zelmo
