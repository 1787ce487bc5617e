/*
 * Decides when a window turns with the orientation and how large it becomes, and fits the picture
 * into it.
 */
#include "engine/platform/WindowShape.h"

#include "engine/scene/Time.h"

namespace zelmo {
namespace {

constexpr double TurnDelay = 0.2; ///< seconds for which an orientation must hold before the window turns

} // namespace

std::optional<Vec2> WindowShape::Turn(Vec2 points)
{
    const double now = Time::Current().PreciseReal();
    // Each change restarts the delay; a flip back to the present shape resizes nothing.
    if (std::exchange(wanted, Screen::GetOrientation()) != Screen::GetOrientation())
        wantedSince = now;
    const bool nothingShownYet = Time::Frame() == 0;
    if (wanted == shape || (!nothingShownYet && now - wantedSince < TurnDelay))
        return std::nullopt;
    // A portrait window of 900 by 1600 has a zoom of 2 and turns into 2560 by 1440.
    const Vec2 zoom = points / Screen::DefaultSize(shape);
    shape = wanted;
    return Screen::DefaultSize(shape) * std::min(zoom.x, zoom.y);
}

Letterbox WindowShape::Fit(Vec2 pixels)
{
    Screen::Current().FitInto(pixels);
    return {pixels, Screen::Size()};
}

} // namespace zelmo
