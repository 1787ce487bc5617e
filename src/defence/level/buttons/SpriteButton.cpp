/*
 * Follows one finger from down to up and raises OnPressed if it comes up on the button. LetGo is
 * the single way out of the held state, for a lift, a drag, a change of focus or switching off,
 * and restores the scale and the sprite.
 */
#include "defence/level/buttons/SpriteButton.h"

#include "core/input/InputListener.h"
#include "defence/level/menus/MenuSprites.h"
#include "engine/platform/Screen.h"

namespace zelmo {

namespace {

constexpr float PressedScale = 0.92F;
/// The share of the screen's width that a finger travels before it is dragging.
constexpr float DragSlack = 0.02F;

} // namespace

void SpriteButton::OnCreate()
{
    InputListener& listener = *Get<InputListener>();
    listener.OnFingerDown.Add(*this, &SpriteButton::HandleFingerDown);
    listener.OnFingerMove.Add(*this, &SpriteButton::HandleFingerMove);
    listener.OnFingerUp.Add(*this, &SpriteButton::HandleFingerUp);
}

void SpriteButton::SetSprites(std::string_view up, std::string_view down)
{
    upSprite = up;
    downSprite = down;
    ShowMenuSprite(Object(), heldBy ? down : up);
}

void SpriteButton::Press()
{
    if (IsOn())
        OnPressed(*this);
}

bool SpriteButton::HandleFingerDown(int finger, Vec2 position)
{
    if (!IsOn())
        return false;
    // A second finger takes over. Letting go first restores the scale, which would otherwise be
    // read back shrunk: 0.92 of 0.92 is about 0.85.
    LetGo();
    heldBy = finger;
    pressedAt = position;
    restScale = Object().Scale();
    Object().SetScale(restScale * PressedScale);
    if (!downSprite.empty())
        ShowMenuSprite(Object(), downSprite);
    return !yieldsToDrags;
}

bool SpriteButton::HandleFingerMove(int finger, Vec2 position)
{
    // On a screen 1000 wide the finger may stray 20 before the press is dropped.
    if (heldBy == finger && yieldsToDrags && glm::distance(position, pressedAt) > DragSlack * Screen::Width())
        LetGo();
    return false;
}

bool SpriteButton::HandleFingerUp(int finger, Vec2 position, float)
{
    if (heldBy != finger)
        return false;
    // Comes before the event, so that handlers find the button at rest.
    LetGo();
    if (Get<InputListener>()->DoesPositionImpact(position))
        OnPressed(*this);
    return false;
}

void SpriteButton::LetGo()
{
    if (!std::exchange(heldBy, std::nullopt))
        return;
    Object().SetScale(restScale);
    if (!upSprite.empty())
        ShowMenuSprite(Object(), upSprite);
}

} // namespace zelmo
