#pragma once

#include "engine/draw/Sprite.h"
#include "engine/draw/backend/Artwork.h"

#include <memory>
#include <string>

namespace zelmo {

/// What is known of a sprite without rasterising it.
struct SpriteShape {
    std::string name;
    Vec2 size{0, 0};
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5F, 0.5F};
    SliceBorders borders{};
};

/// The picture behind a `Sprite`. It never changes, so any thread may rasterise it.
class SpriteArt : public Artwork, public std::enable_shared_from_this<SpriteArt> {
public:
    const SpriteShape shape;

    explicit SpriteArt(SpriteShape shape) : SpriteArt(std::move(shape), NewKey()) {}

    uint64_t Key() const final { return key; }
    Vec2 Size() const final { return shape.size; }
    bool HasThreadWork() const final { return true; }
    /// A zoomed sprite is shown at its old scale for a frame or two rather than stutter.
    bool MayStandIn() const final { return true; }
    /// The work holds the picture, as a thread that is still rasterising it does.
    std::function<Raster()> ThreadWork(Vec2 scale) const final
    {
        return [art = shared_from_this(), scale] { return art->RasteriseStretched(scale); };
    }

    Raster Rasterise(float scale) const final { return RasteriseStretched(Vec2(scale)); }
    bool Stretches() const final { return true; }
    Raster RasteriseStretched(Vec2 scale) const final
    {
        const Vec2 pixels = glm::max(glm::round(shape.size * scale), Vec2(1));
        Raster raster{Bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y)), {Vec2(0), shape.size}};
        Paint(raster.bitmap);
        return raster;
    }

protected:
    /// For art whose key tells what it looks like.
    SpriteArt(SpriteShape shape, uint64_t key) : shape(std::move(shape)), key(key) {}

private:
    /// Stretches the picture over a transparent bitmap.
    virtual void Paint(Bitmap& bitmap) const = 0;

    const uint64_t key;
};

} // namespace zelmo
