#pragma once

#include "core/input/Controller.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Camera;

/// Gives a control point of the camera's track a size of its own.
class Camera_Target final : public Component {
public:
    float orthographicSize = -1; ///< 0 or less keeps the size of the point before
};

/// Moves a level's camera along the objects under "CameraTrack", in the order of their names. The player may
/// drag it there; let go, it glides on and then returns to the start.
class Controller_CameraTrack final : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Drag{"drag"};
        static constexpr StateName Settle{"settle"};
        static constexpr StateName Return{"return"};
    };

    Ref<Camera> controlledCamera;  ///< its own when not set
    float targetAspect = 1.77778F; ///< of the screen for which the sizes are given
    float input_distance = 7;      ///< world units of dragging for the whole track
    bool input_invertX = false;
    bool alphaClamped = true;
    float alpha_approxWeight = 0.4F; ///< of the earlier speed, in the smoothed one
    float alpha_timeToRest = 1;      ///< seconds of gliding
    float alpha_settleSpeedModifier = 10;
    float alpha_settleActivationThreshold = 0.0001F;
    float alpha_returnDelay = 1; ///< seconds
    float alpha_returnTime = 1;  ///< seconds for the whole track; 0 leaves the camera where it stops

    /// Null when the main camera has none.
    static Controller_CameraTrack* OfMainCamera();

    /// The place on the track, from 0 to 1.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    void RegisterInputEvents() override;
    using Controller::UnRegisterInputEvents;

private:
    void InitStates() override;
    void OnCreate() override;
    void BuildTrack(const SceneObject& container);
    float Adjusted(float size) const;

    bool HandleFingerDown(int finger, Vec2 position);
    bool HandleFingerMove(int finger, Vec2 position);
    bool HandleFingerUp();
    void SettleBegin();
    void ReturnBegin();
    void ReturnOrRest();
    Tween TweenAlpha(float target, float seconds);

    Tween path;
    Tween zoom;
    Tween ownMotion; ///< the glide or the return
    float alpha = 0;
    float alpha_approxSpeed = 0;
    Vec2 input_previousPosition{0};
};

} // namespace zelmo
