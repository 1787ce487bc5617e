#include "engine/draw/backend/AtlasPage.h"

#include <algorithm>

namespace zelmo {
namespace {

constexpr int Padding = AtlasPage::Padding;

Bitmap Padded(const Bitmap& bitmap)
{
    Bitmap padded(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding);
    for (int y = 0; y < padded.height; ++y) {
        const uint32_t* source = bitmap.Row(std::clamp(y - Padding, 0, bitmap.height - 1));
        uint32_t* row = std::fill_n(padded.Row(y), Padding, source[0]);
        row = std::copy_n(source, bitmap.width, row);
        std::fill_n(row, Padding, source[bitmap.width - 1]);
    }
    return padded;
}

/// It keeps a transparent pixel all round, for the filter to fade into.
Rect ContentOf(const Bitmap& bitmap)
{
    const Vec2 size(bitmap.width, bitmap.height);
    Vec2 least = size;
    Vec2 most(0);
    const auto isInked = [](uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < bitmap.height; ++y) {
        const uint32_t* row = bitmap.Row(bitmap.height - 1 - y);
        const uint32_t* end = row + bitmap.width;
        const uint32_t* first = std::find_if(row, end, isInked);
        if (first == end)
            continue;
        const uint32_t* last =
            std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), isInked).base();
        least = glm::min(least, Vec2(first - row - 1, y - 1));
        most = glm::max(most, Vec2(last - row + 1, y + 2));
    }
    return {glm::max(least / size, Vec2(0)), glm::min(most / size, Vec2(1))};
}

bool IsOpaque(const Bitmap& bitmap)
{
    return std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >= 0xFF000000u; });
}

} // namespace

AtlasPage::Shelf* AtlasPage::ShelfFor(int width, int height)
{
    const int tallestUseful = height + height / 2;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= tallestUseful && shelf.filled + width <= texture.width)
            return &shelf;
    }

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > texture.height || width > texture.width)
        return nullptr;
    return &shelves.emplace_back(Shelf{top, height, 0});
}

std::optional<glm::ivec2> AtlasPage::Reserve(glm::ivec2 size)
{
    Shelf* shelf = ShelfFor(size.x, size.y);
    if (!shelf)
        return std::nullopt;
    const glm::ivec2 corner(shelf->filled, shelf->top);
    shelf->filled += size.x;
    return corner;
}

Rect AtlasPage::UvOf(glm::ivec2 block, glm::ivec2 blockSize) const
{
    const Vec2 topLeft = Vec2(block + Padding);
    const Vec2 size = Vec2(blockSize - 2 * Padding);
    const Vec2 pageSize(texture.width, texture.height);
    return {(topLeft + Vec2(0, size.y)) / pageSize, (topLeft + Vec2(size.x, 0)) / pageSize};
}

std::optional<AtlasImage> AtlasPage::Add(const Raster& raster)
{
    const Bitmap& bitmap = raster.bitmap;
    const glm::ivec2 blockSize(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding);
    const std::optional<glm::ivec2> block = Reserve(blockSize);
    if (!block)
        return std::nullopt;

    texture.Upload(Padded(bitmap), block->x, block->y);
    return AtlasImage{.page = this,
                      .texture = texture.Name(),
                      .uv = UvOf(*block, blockSize),
                      .covers = raster.covers,
                      .content = ContentOf(bitmap),
                      .opaque = IsOpaque(bitmap),
                      .bytes = bitmap.pixels.size() * sizeof(uint32_t),
                      .block = *block,
                      .blockSize = blockSize};
}

std::optional<AtlasImage> AtlasPage::AddCopy(const AtlasImage& image, const TextureCopier& fromItsPage)
{
    const std::optional<glm::ivec2> block = Reserve(image.blockSize);
    if (!block)
        return std::nullopt;

    fromItsPage.CopyTo(texture, image.block, image.blockSize, *block);
    AtlasImage copy = image;
    copy.page = this;
    copy.texture = texture.Name();
    copy.uv = UvOf(*block, image.blockSize);
    copy.block = *block;
    return copy;
}

} // namespace zelmo
