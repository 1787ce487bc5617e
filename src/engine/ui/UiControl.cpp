#include "engine/ui/UiControl.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

constexpr float ReleaseSeconds = 0.15F;

} // namespace

void UiControl::ApplyLook(Painter& painter, const Rect& area) const
{
    if (!interactable)
        painter.Tint(disabledTint);

    if (const float depth = PressDepth(); depth > 0) {
        const float scale = Lerp(1.0F, pressedScale, depth);
        painter.Tint(Lerp(White, pressedTint, depth));
        painter.Transform(Affine::Translation(area.Centre() * (1 - scale)) * Affine::Scaling(Vec2(scale)));
    }
}

void UiControl::SetPressed(bool down)
{
    if (pressed && !down)
        releasedAt = Time::Real();
    pressed = down;
}

float UiControl::PressDepth() const
{
    if (pressed)
        return 1;
    return releasedAt ? 1 - Clamp01((Time::Real() - *releasedAt) / ReleaseSeconds) : 0;
}

} // namespace zelmo
