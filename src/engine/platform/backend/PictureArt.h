#pragma once

#include "engine/draw/backend/SpriteArt.h"

#include <optional>
#include <string_view>

namespace zelmo {

/// A sprite made of pixels.
class PictureArt final : public SpriteArt {
public:
    PictureArt(std::string name, Bitmap pixels);

    /// Decodes a PNG or JPEG file that may be hostile. Its size is checked before any memory is spent on it.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    float LargestScale() const override { return 1; }

private:
    void Paint(Bitmap& bitmap) const override;

    Bitmap picture;
};

} // namespace zelmo
