/*
 * Uses the name of the entered state as the name of the animation, so the two sets of names must
 * match.
 */
#include "restaurant/floor/ActionTargetObject.h"

#include "engine/input/Collider2D.h"
#include "restaurant/animators/SpriteAnimator.h"

namespace zelmo {

void ActionTargetObject::Notify_StateBegan(const State& newState, const State*)
{
    Get<SpriteAnimator>()->playAnim(std::string(newState.name.Text()));
}

bool ActionTargetObject::WasTouched() const
{
    return Get<Collider2D>()->WasPressed();
}

} // namespace zelmo
