#pragma once

#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"

#include <optional>

namespace zelmo {

/// What a resizable window does for the picture, apart from the window itself. The picture fills as much of
/// the window as its shape allows. When the orientation has changed and held for a moment, the window takes
/// the new shape at the zoom that the user chose, so that flips in quick succession resize it once.
class WindowShape {
public:
    explicit WindowShape(Orientation orientation) : shape(orientation), wanted(orientation) {}

    /// Called once a frame with the window's size in points. Gives the size that it is to take, if it turns
    /// now.
    std::optional<Vec2> Turn(Vec2 points);

    /// Fits the picture into a window of so many pixels, and says where it lies.
    static Letterbox Fit(Vec2 pixels);

private:
    Orientation shape; ///< the one that the window was last sized for
    Orientation wanted;
    double wantedSince = 0;
};

} // namespace zelmo
