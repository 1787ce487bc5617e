#pragma once

#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace zelmo {

/// A rasterised artwork.
struct Raster {
    Bitmap bitmap;
    Rect covers; ///< the part of the artwork's plane that the bitmap shows, y up
};

/// Anything that can be rasterised at a scale of the atlas's choosing.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// Artworks with the same key look the same. A key is never used for anything else afterwards.
    virtual uint64_t Key() const = 0;
    /// In its own pixels.
    virtual Vec2 Size() const = 0;
    /// `scale` is bitmap pixels to one of its own.
    virtual Raster Rasterise(float scale) const = 0;
    /// Whether it may be rasterised at a different scale along each axis, as a picture stretched out of its
    /// shape is best kept.
    virtual bool Stretches() const { return false; }
    /// Along each axis; for an artwork that does not stretch, at the larger of the two.
    virtual Raster RasteriseStretched(Vec2 scale) const { return Rasterise(std::max(scale.x, scale.y)); }
    /// The scale beyond which it gets no sharper, or is not worth the memory.
    virtual float LargestScale() const { return 6; }
    /// Whether another thread may rasterise it, through `ThreadWork`.
    virtual bool HasThreadWork() const { return false; }
    /// What `RasteriseStretched` would do at `scale`, as work that any thread may do: it holds all it needs.
    /// Only for an artwork that has such work.
    virtual std::function<Raster()> ThreadWork(Vec2 /*scale*/) const { return {}; }
    /// Whether an image of it at an older scale may stand in while another thread makes the one at a new
    /// scale. Only for an artwork that has thread work.
    virtual bool MayStandIn() const { return false; }

    /// Its lowest 16 bits are clear, for variants of one artwork, and so is its highest.
    static uint64_t NewKey();
    /// A key like `NewKey`'s that stays the same for the same fingerprint, for art that is made again as it
    /// was, such as a sheet read anew or a text laid out again: the atlas then finds what it made of it
    /// before. The fingerprint must tell apart everything that rasterises differently. The few bytes of each
    /// are kept for the fingerprints of many thousand artworks; past that, all are forgotten, and what comes
    /// again gets a new key and is rasterised once more.
    static uint64_t KeyFor(uint64_t fingerprint);
};

} // namespace zelmo
