#pragma once

#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>

namespace zelmo {

class SpriteArt;

/// The edges of a sprite that keep their size when it is stretched, in the sprite's pixels.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A picture that can be drawn. It is a cheap value; an empty one has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const SpriteArt> art) : art(std::move(art)) {}

    /// A sprite of the sheet "area/name". A missing one is logged once and comes back empty.
    static Sprite Load(std::string_view sheet, std::string_view name);
    /// Decodes a PNG or JPEG file from outside. A broken or huge one comes back empty, with a warning.
    static Sprite FromPicture(std::string_view bytes, std::string name = "picture");

    explicit operator bool() const { return art != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The size as drawn in the sheet, which is also its natural size in canvas units.
    Vec2 PixelSize() const;
    float PixelsPerUnit() const;
    /// In world units.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit(); }
    /// In fractions of the size, from the bottom left.
    Vec2 Pivot() const;
    SliceBorders Borders() const;
    bool IsSliced() const;

    const SpriteArt* Art() const { return art.get(); }
    /// How many sprites show its picture, this one included.
    long Sharers() const { return art.use_count(); }

private:
    std::shared_ptr<const SpriteArt> art;
};

} // namespace zelmo
