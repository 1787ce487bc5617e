#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace zelmo {

/// A straight line between two points. It is sorted by its object's depth.
class LineRenderer final : public Renderer {
public:
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 0};
    float startWidth = 0.1F;
    float endWidth = 0.1F;
    bool worldSpace = true; ///< otherwise points and widths are in the object's own coordinates
    Sprite sprite;          ///< stretched along the line, its left edge at the start; may be empty

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    Affine LocalToWorld() const override;
};

} // namespace zelmo
