/*
 * Makes sprites from sheets or picture bytes, and reads their name, size, pivot and borders
 * through `ShapeOf`, which falls back to a default shape when a sprite has no art.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Sheet.h"
#include "engine/platform/Log.h"
#include "engine/platform/backend/PictureArt.h"

namespace zelmo {
namespace {

const SpriteShape& ShapeOf(const SpriteArt* art)
{
    // Static because `Name` returns a reference into it for an empty sprite.
    static const SpriteShape empty{};
    return art ? art->shape : empty;
}

} // namespace

Sprite Sprite::Load(std::string_view sheet, std::string_view name)
{
    return Sheet::Load(sheet).Find(name);
}

Sprite Sprite::FromPicture(std::string_view bytes, std::string name)
{
    std::optional<Bitmap> pixels = PictureArt::Decode(bytes);
    if (!pixels) {
        Log::Warning("Picture \"{}\" is not a PNG or JPEG of a usable size", name);
        return {};
    }
    return Sprite(std::make_shared<PictureArt>(std::move(name), std::move(*pixels)));
}

const std::string& Sprite::Name() const
{
    return ShapeOf(Art()).name;
}

Vec2 Sprite::PixelSize() const
{
    return ShapeOf(Art()).size;
}

float Sprite::PixelsPerUnit() const
{
    return ShapeOf(Art()).pixelsPerUnit;
}

Vec2 Sprite::Pivot() const
{
    return ShapeOf(Art()).pivot;
}

SliceBorders Sprite::Borders() const
{
    return ShapeOf(Art()).borders;
}

bool Sprite::IsSliced() const
{
    const auto [left, top, right, bottom] = Borders();
    // One border is enough, as in 0 + 0 + 4 + 0 = 4; the sum relies on no border being negative.
    return left + top + right + bottom > 0;
}

} // namespace zelmo
