#pragma once

#include "engine/draw/backend/Artwork.h"
#include "engine/platform/backend/Texture.h"

#include <optional>

namespace zelmo {

class AtlasPage;

/// A rasterised artwork on a page.
struct AtlasImage {
    AtlasPage* page = nullptr;
    unsigned texture = 0;
    Rect uv;      ///< `min` is its bottom left, which has the larger v
    Rect covers;  ///< the part of the artwork's plane that it shows
    Rect content; ///< the box around what is not transparent, in fractions from the bottom left
    bool opaque = false;
    size_t bytes = 0;
    glm::ivec2 block{0};     ///< the top left of its framed copy on the page, in texels
    glm::ivec2 blockSize{0}; ///< with the frame
    Vec2 scale{1};           ///< bitmap pixels to one of the artwork's, along each axis
    uint64_t lastFrame = 0;
};

/// One texture of the atlas, filled shelf by shelf. Its space is only ever given back as a whole.
class AtlasPage {
public:
    /// Each image is framed by a copy of its own edge, so that it never picks up a neighbour's colour.
    static constexpr int Padding = 1;

    uint64_t lastFrame = 0; ///< the last frame that drew from it
    size_t bytesInUse = 0;  ///< how much of it that frame drew from
    bool leaving = false;   ///< what it keeps goes to other pages, and nothing new comes to it

    AtlasPage(int width, int height) : texture(width, height, Texture::Use::Bitmaps) {}

    /// Nothing if there is no room.
    std::optional<AtlasImage> Add(const Raster& raster);
    /// Moves a copy of an image of another page here; nothing if there is no room.
    std::optional<AtlasImage> AddCopy(const AtlasImage& image, const TextureCopier& fromItsPage);

    /// Forgets what it holds, so that it can be filled again. What its texels hold is never sampled again.
    void Clear();

    size_t Bytes() const { return texture.Bytes(); }
    const Texture& Pixels() const { return texture; }

private:
    struct Shelf {
        int top;
        int height;
        int filled;
    };

    Shelf* ShelfFor(int width, int height);
    /// Takes room for a framed block on a shelf; nothing if there is none.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    Rect UvOf(glm::ivec2 block, glm::ivec2 blockSize) const;

    Texture texture;
    std::vector<Shelf> shelves;
};

} // namespace zelmo
