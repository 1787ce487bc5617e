/*
 * Keeps the picture's orientation and its size, which is the default shape scaled to the window.
 */
#include "engine/platform/Screen.h"

namespace zelmo {

Screen::Screen(Orientation orientation) : orientation(orientation), size(DefaultSize(orientation)) {}

void Screen::SetOrientation(Orientation orientation)
{
    Screen& screen = Current();
    if (orientation == screen.orientation)
        return;
    screen.orientation = orientation;
    // Holds until the next FitInto.
    screen.size = DefaultSize(orientation);
}

Vec2 Screen::DefaultSize(Orientation orientation)
{
    return orientation == Orientation::Portrait ? Vec2(450, 800) : Vec2(1280, 720);
}

void Screen::FitInto(Vec2 windowPixels)
{
    const Vec2 shape = DefaultSize(orientation);
    // The tighter side decides: portrait in 1920 by 1600 gives min(4.27, 2) = 2, so 900 by 1600.
    const float zoom = std::min(windowPixels.x / shape.x, windowPixels.y / shape.y);
    size = glm::max(glm::round(shape * zoom), Vec2(1));
}

} // namespace zelmo
