/*
 * Picks the waiter's flip-book by name and by the facing he has at that moment. Standing is a
 * single picture per facing, while walking is an endless routine that shows one picture after
 * another. The walk is drawn from three sides, so facings to the right are made by mirroring the
 * sprite, and standing has to undo that.
 */
#include "restaurant/animators/WaiterAnimator.h"

#include "engine/draw/SpriteRenderer.h"
#include "restaurant/floor/Waiter.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr int WalkPictures = 10;
constexpr float SecondsPerPicture = 0.1F;

/// One of the three sides from which the walk is drawn.
struct WalkView {
    std::string_view group;
    std::string_view sheet;
};

WalkView ViewFor(Facing facing)
{
    // DownLeft and DownRight are not caught by either test, so they share the Down sheet.
    if (facing == Facing::Left || facing == Facing::Right)
        return {"Left", WaiterAnimator::StandingSheet};
    if (facing == Facing::Up || facing == Facing::UpLeft || facing == Facing::UpRight)
        return {"Up", "Waiter_Walk_Up_169w283h"};
    return {"Down", "Waiter_Walk_Down_169w282h"};
}

bool LooksRight(Facing facing)
{
    return facing == Facing::Right || facing == Facing::DownRight || facing == Facing::UpRight;
}

} // namespace

std::string WaiterAnimator::StandingPicture(Facing facing)
{
    return fmt::format("Waiter_Stand_{}", FacingName(facing));
}

std::optional<Routine> WaiterAnimator::Animation(std::string_view name)
{
    const Facing facing = Get<Waiter>()->CurrentOrientation();
    if (name == "stand")
        return Stand(facing);
    if (name == "walk")
        return Walk(facing);
    return std::nullopt;
}

Routine WaiterAnimator::Stand(Facing facing)
{
    // A walk to the right leaves the scale at -1, which would mirror the still.
    spriteRenderer->scale.x = 1;
    return Still(StandingSheet, StandingPicture(facing));
}

Routine WaiterAnimator::Walk(Facing facing)
{
    // View and mirroring are fixed for the whole loop, so a turn needs the animation to be started
    // again.
    const WalkView view = ViewFor(facing);
    spriteRenderer->scale.x = LooksRight(facing) ? -1 : 1;
    // Runs from 0 to 9 and then back to 0, as (9 + 1) % 10 is 0. One round takes a second.
    for (int picture = 0;; picture = (picture + 1) % WalkPictures) {
        // Asked anew for each picture, so the arm follows what he holds without a restart.
        const std::string_view arm = Get<Waiter>()->isHoldingDish() ? "Arm_" : "";
        Show(view.sheet, fmt::format("Waiter_Walk_{}_{}{}", view.group, arm, picture));
        co_await Seconds(SecondsPerPicture);
    }
}

} // namespace zelmo
