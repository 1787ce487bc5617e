/*
 * Lets the end of a flip-book finish the station's dish, by telling the station and then
 * destroying the chef's object.
 */
#include "restaurant/floor/Chef.h"

#include "restaurant/animators/SpriteAnimator.h"
#include "restaurant/floor/Station.h"

namespace zelmo {

void Chef::init(Station& initStation)
{
    station = initStation;
    Object().SetPosition(station->Object().Position());

    auto& animator = *Get<SpriteAnimator>();
    // Subscribed before playing starts, so that the end cannot be missed.
    animator.onAnimEnd.Add(*this, &Chef::handleAnimEnd);
    animator.playAnim(isVertical ? "vertical" : "horizontal");
}

void Chef::handleAnimEnd()
{
    station->notifyChefFinished();
    Object().Destroy();
}

} // namespace zelmo
