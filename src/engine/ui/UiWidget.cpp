/*
 * Tints a group's painting by its opacity, clamped to 0 to 1.
 */
#include "engine/ui/UiWidget.h"

#include "engine/draw/Painter.h"

namespace zelmo {

void UiGroup::ApplyLook(Painter& painter, const Rect&) const
{
    painter.Tint(White.WithAlpha(Clamp01(opacity)));
}

} // namespace zelmo
