/*
 * Freezes the tile underneath at the start. Opening shrinks the blocker to nothing, frees the tile
 * and queues a path update, while closing restores the size and the freeze.
 */
#include "maze/blockers/Blocker.h"

#include "maze/GameController_PX.h"
#include "maze/grid/Tile.h"

namespace zelmo {

void Blocker::OnStart()
{
    GetParent().Freeze();
    blocked = true;
    startScale = Object().Scale();
}

void Blocker::OnPointerRelease()
{
    if (blocked)
        Unfreeze();
}

void Blocker::Unfreeze()
{
    ScaleTo(Vec3(0), Ease::InBack);
    GetParent().Unfreeze();
    GameController_PX::Instance->QueuePathUpdate();
    blocked = false;
}

void Blocker::Refreeze()
{
    ScaleTo(startScale, Ease::OutBack);
    GetParent().Freeze();
    blocked = true;
}

void Blocker::ScaleTo(Vec3 scale, Ease ease)
{
    constexpr float ScaleSeconds = 0.5F;
    // A tween still running from the previous change would go on pulling the scale towards its own
    // target.
    scaling.Kill();
    scaling = Tween::Scale(Object(), scale, ScaleSeconds).With(ease);
}

Tile& Blocker::GetParent() const
{
    return *Object().GetInParents<Tile>();
}

bool Blocker::TakesTaps() const
{
    return blocked && !GameController_PX::Instance->Locked;
}

} // namespace zelmo
