#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <optional>

namespace zelmo {

/// A button in the world: it is pressed by a finger that goes down and comes up on it. Its object needs an
/// `InputListener` with a collider, and a `SpriteRenderer`. While the component is switched off it takes no
/// touches.
class SpriteButton final : public Component {
public:
    /// It sits on something that is dragged: the touch goes on to that, and a drag is no press.
    bool yieldsToDrags = false;
    Event<SpriteButton&> OnPressed;

    /// Shows `up` from now on, and `down` while a finger is on it.
    void SetSprites(std::string_view up, std::string_view down);
    /// As a tap on it, while it takes touches.
    void Press();

private:
    void OnCreate() override;
    void OnDisable() override { LetGo(); }
    void OnFocusChanged(bool) override { LetGo(); }

    bool HandleFingerDown(int finger, Vec2 position);
    bool HandleFingerMove(int finger, Vec2 position);
    bool HandleFingerUp(int finger, Vec2 position, float);
    void LetGo();

    std::string upSprite;
    std::string downSprite;
    std::optional<int> heldBy;
    Vec2 pressedAt{0};
    Vec3 restScale{1};
};

} // namespace zelmo
