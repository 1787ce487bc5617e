#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Module.h"

namespace zelmo {

enum class Orientation { Portrait, Landscape };

/// The phone's screen: the letterboxed picture inside the window, in pixels from its bottom left.
class Screen : public Module<Screen> {
public:
    static Vec2 Size() { return Current().size; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }

    static Orientation GetOrientation() { return Current().orientation; }
    /// The picture takes the new shape at once; the window follows.
    static void SetOrientation(Orientation orientation);

    /// 9:16 or 16:9.
    static Vec2 DefaultSize(Orientation orientation);

    explicit Screen(Orientation orientation);

    /// Makes the picture as large as fits the window.
    void FitInto(Vec2 windowPixels);

private:
    Orientation orientation;
    Vec2 size;
};

} // namespace zelmo
