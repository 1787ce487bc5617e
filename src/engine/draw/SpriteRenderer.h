#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

#include <optional>

namespace zelmo {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Vec2 scale{1, 1}; ///< apart from the object's, so children and colliders ignore it; negative mirrors
    /// Stretches the sprite to this many world units, keeping its slice borders.
    std::optional<Vec2> size;
    float clipBoundary = 1; ///< only this fraction of the width is drawn, from the left

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int order = 0);

    /// Mirrors left and right; a second call undoes it.
    void FlipX() { scale.x = -scale.x; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    Rect UnscaledBounds() const;
};

} // namespace zelmo
