/*
 * Fills one texture with framed bitmaps. `Add` and `AddCopy` both have `Reserve` take a block on a
 * shelf, write the block's texels there and return a record of where the image lies. The block
 * counts the frame, while the texture coordinates leave it out. Room is only taken, never given
 * back singly: `Clear` empties the page as a whole.
 */
#include "engine/draw/backend/AtlasPage.h"

#include <algorithm>

namespace zelmo {
namespace {

constexpr int Padding = AtlasPage::Padding;

/// A band of `Padding` rows, each a copy of the bitmap's row `y` that runs on into the frame at both ends.
Bitmap EdgeRows(const Bitmap& bitmap, int y)
{
    // A bitmap 10 wide gives rows of 12, so these bands also fill the frame's corners, which
    // `EdgeColumns` leaves out. The bitmap needs at least one pixel.
    Bitmap rows(bitmap.width + 2 * Padding, Padding);
    const uint32_t* source = bitmap.Row(y);
    for (int band = 0; band < Padding; ++band) {
        uint32_t* row = std::fill_n(rows.Row(band), Padding, source[0]);
        row = std::copy_n(source, bitmap.width, row);
        std::fill_n(row, Padding, source[bitmap.width - 1]);
    }
    return rows;
}

/// A band of `Padding` columns, each a copy of the bitmap's column `x`.
Bitmap EdgeColumns(const Bitmap& bitmap, int x)
{
    Bitmap columns(Padding, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        std::fill_n(columns.Row(y), Padding, bitmap.Row(y)[x]);
    return columns;
}

/// Uploads the bitmap framed by copies of its own edge. Only the frame is copied: a framed copy of the whole
/// would, for a moment, double the memory of a large image.
void UploadFramed(Texture& texture, const Bitmap& bitmap, glm::ivec2 block)
{
    const glm::ivec2 inside = block + Padding;
    texture.Upload(bitmap, inside.x, inside.y);
    texture.Upload(EdgeRows(bitmap, 0), block.x, block.y);
    texture.Upload(EdgeRows(bitmap, bitmap.height - 1), block.x, inside.y + bitmap.height);
    texture.Upload(EdgeColumns(bitmap, 0), block.x, inside.y);
    texture.Upload(EdgeColumns(bitmap, bitmap.width - 1), inside.x + bitmap.width, inside.y);
}

/// It keeps a transparent pixel all round, for the filter to fade into.
Rect ContentOf(const Bitmap& bitmap)
{
    const Vec2 size(bitmap.width, bitmap.height);
    Vec2 least = size;
    Vec2 most(0);
    const auto isInked = [](uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < bitmap.height; ++y) {
        // `y` counts from the bottom, whereas the bitmap's rows start at the top.
        const uint32_t* row = bitmap.Row(bitmap.height - 1 - y);
        const uint32_t* end = row + bitmap.width;
        const uint32_t* first = std::find_if(row, end, isInked);
        if (first == end)
            continue;
        // The search runs backwards from the row's end and stops at `first` at the latest;
        // `base()` then points one past the last inked pixel.
        const uint32_t* last =
            std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), isInked).base();
        least = glm::min(least, Vec2(first - row - 1, y - 1));
        most = glm::max(most, Vec2(last - row + 1, y + 2));
    }
    // In a 10 by 10 bitmap, one inked pixel at column 4, row 4 from the bottom gives 3 to 6, so
    // 0.3 to 0.6. Ink at the border would pass the edge, hence the clamping. A blank bitmap gives
    // a `min` of 1 and a `max` of 0.
    return {glm::max(least / size, Vec2(0)), glm::min(most / size, Vec2(1))};
}

bool IsOpaque(const Bitmap& bitmap)
{
    // Alpha is the top byte, so only a pixel with full alpha reaches this value.
    return std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >= 0xFF000000u; });
}

} // namespace

AtlasPage::Shelf* AtlasPage::ShelfFor(int width, int height)
{
    // A block 20 high goes on shelves 20 to 30 high. A taller one is passed over even when the
    // page has no room for a new shelf.
    const int tallestUseful = height + height / 2;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= tallestUseful && shelf.filled + width <= texture.width)
            return &shelf;
    }

    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > texture.height || width > texture.width)
        return nullptr;
    // The pointer holds only until the next shelf is added, as the vector may move; `Reserve` uses
    // it at once.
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

void AtlasPage::Clear()
{
    // Images handed out earlier still point to their old blocks here, so they must no longer be
    // drawn once the page is refilled.
    lastFrame = 0;
    bytesInUse = 0;
    leaving = false;
    shelves.clear();
}

std::optional<AtlasImage> AtlasPage::Add(const Raster& raster)
{
    const Bitmap& bitmap = raster.bitmap;
    const glm::ivec2 blockSize(bitmap.width + 2 * Padding, bitmap.height + 2 * Padding);
    const std::optional<glm::ivec2> block = Reserve(blockSize);
    if (!block)
        return std::nullopt;

    UploadFramed(texture, bitmap, *block);
    // `scale` and `lastFrame` keep their defaults for the caller to set; `bytes` leaves out the
    // frame.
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

    // The frame is copied along with the image, so it need not be made again. `image.block` is a
    // place on the old page, which `fromItsPage` must read from.
    fromItsPage.CopyTo(texture, image.block, image.blockSize, *block);
    AtlasImage copy = image;
    copy.page = this;
    copy.texture = texture.Name();
    copy.uv = UvOf(*block, image.blockSize);
    copy.block = *block;
    return copy;
}

} // namespace zelmo
