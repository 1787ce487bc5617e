/*
 * Shows a flick on screen: the arrow is posed by direct calls, the lockout sprite follows the
 * contraption's event, and the hose copies its parent's line in its late update.
 */
#include "defence/launcher/contraption/FlickIndicators.h"

#include "defence/launcher/contraption/Contraption.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/platform/Log.h"

namespace zelmo {

void TrajectoryArrow::LookAt(Vec2 target, Vec2 origin)
{
    // The fraction is cut off towards zero: 45.9 becomes 45, and -45.9 becomes -45.
    Object().SetAngle(std::trunc(AngleOf(target - origin)));
}

void TrajectoryArrow::SetStrength(float strength)
{
    constexpr Color WeakColor{1, 1, 1, 0.25F};
    constexpr Color StrongColor{1, 0, 0, 0.75F};
    constexpr Vec2 WeakScale{0.5F, 1.25F};
    constexpr Vec2 StrongScale{1.5F, 0.75F};

    if (auto* sprite = Get<SpriteRenderer>()) {
        sprite->color = Lerp(WeakColor, StrongColor, Clamp01(strength));
        // At 0.5 the scale is (1, 1) and the alpha 0.5. Only the colour's share is clamped here.
        sprite->scale = Lerp(WeakScale, StrongScale, strength);
    }
}

void FlickIndicator_LockoutTimer::OnCreate()
{
    auto* contraption = Object().GetInParents<Contraption>();
    sprite = Get<SpriteClips>();
    // Subscribes only when both are found, so handleFlickUpdate() can use the sprite without a
    // check.
    if (!sprite)
        Log::Error("FlickIndicator_LockoutTimer has no animated sprite");
    else if (!contraption)
        Log::Error("FlickIndicator_LockoutTimer isn't a child of a contraption");
    else
        contraption->NotifyFlickAllowedUpdate.Add(*this, &FlickIndicator_LockoutTimer::handleFlickUpdate);
}

void FlickIndicator_LockoutTimer::handleFlickUpdate(bool allowed, bool)
{
    sprite->color = allowed ? Transparent : White;
    if (!allowed)
        sprite->Play("red");
}

void TetherHose::OnCreate()
{
    tether = Object().Parent()->Get<LineRenderer>();
    hose = Get<LineRenderer>();
}

void TetherHose::OnLateUpdate()
{
    hose->start = tether->start;
    hose->end = tether->end;
}

} // namespace zelmo
