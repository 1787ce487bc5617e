#pragma once

#include "core/input/Controller.h"
#include "defence/level/cameras/CameraBounds.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Camera;
class TextRenderer;

/// Lets the player drag the view with one finger and zoom it with two. Its states are "idle", "move" and
/// "zoom".
class Controller_CameraMovement final : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Move{"move"};
        static constexpr StateName Zoom{"zoom"};
    };

    Ref<Camera> controlledCamera; ///< its own when not set
    CameraBounds cameraBounds;
    float maxCameraSize = 20;
    float minCameraSize = 10;
    float sensitivity_movement = 1;
    float sensitivity_zoom = 1;
    bool AutomaticMaxCameraSize = false; ///< takes the maximum from the bounds

    void Zoom_Interp(float size, float seconds);
    /// The place is kept within the bounds for the size of the last `Zoom_Interp`.
    void Position_Interp(Vec3 position, float seconds);

private:
    void InitStates() override;
    void OnCreate() override;
    void RegisterInputEvents() override;

    bool Consume() { return true; }
    bool Rest();
    bool EndDrag();
    bool BeginPinch();
    bool HandleDrag(int finger, Vec2 position, Vec2 delta);
    bool HandlePinch(Vec2 first, Vec2 second, float delta);
    void Place(Vec3 position);

    Tween tweener_position;
    Tween tweener_zoom;
    float zoom_target = 0;
};

/// Zooms its camera out as a finger moves left, and in as it moves right.
class Controller_Camera final : public Component {
public:
    float maxSize = 20;
    float minSize = 5;
    float zoomSensitivity = 1;
    Ref<TextRenderer> debugTextMesh; ///< shows the size; optional

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleFingerMove(int finger, Vec2 position);

    float lastFingerX = 0;
};

/// Corrects its camera's size for the shape of the screen.
class Controller_CameraGUI final : public Controller {
public:
    float targetAspect = 1.77778F;
    bool scaleOrtho = false;

    float getAspectConversionRatio() const;

private:
    void OnStart() override;
};

} // namespace zelmo
