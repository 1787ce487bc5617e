/*
 * Decodes PNG or JPEG bytes into a premultiplied bitmap, and paints such a bitmap stretched over a
 * target of another size. Decoding reads the width and height straight from the header bytes
 * first, and SDL_image sees the data only when these are within the limits. The result is brought
 * to one pixel format before its colours are multiplied by alpha, which is the form Cairo works
 * with.
 */
#include "engine/platform/backend/PictureArt.h"

#include "engine/draw/backend/Cairo.h"

#include <SDL_image.h>

namespace zelmo {
namespace {

constexpr size_t MaxFileBytes = 16 << 20;
// At four bytes per pixel, the largest picture takes 4096 * 4096 * 4 bytes, or 64 MiB.
constexpr uint32_t MaxSide = 4096;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Reads as zero past the end.
uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length)
{
    // The bytes 02 80 give 0x0280, or 640. The cast to unsigned keeps a byte such as 0xFF from
    // being sign-extended over the higher bits.
    uint32_t value = 0;
    for (size_t i = offset; i < offset + length; ++i)
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    return value;
}

bool IsAcceptableSize(uint32_t width, uint32_t height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide;
}

bool IsAcceptablePng(std::string_view bytes)
{
    // The literal contains zero bytes, so its length must be given. Width and height follow
    // directly, at offsets 16 and 20.
    constexpr std::string_view Start("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    return bytes.starts_with(Start) &&
           IsAcceptableSize(BigEndian(bytes, Start.size(), 4), BigEndian(bytes, Start.size() + 4, 4));
}

/// Walks the segments up to the frame header. Anything unusual on the way is refused, since the decoder
/// might find another frame header than the one checked here.
bool IsAcceptableJpeg(std::string_view bytes)
{
    if (!bytes.starts_with("\xFF\xD8"))
        return false;

    // A segment's length counts its own two bytes but not the marker: a segment at 2 with length
    // 16 is followed by one at 20. Even a length of 0 moves on by 2, so the walk ends.
    for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at, 2);
        const bool isFrameHeader = marker >= 0xFFC0 && marker <= 0xFFC2;
        // Marker, length and one byte of precision take up five bytes; then the height comes
        // before the width.
        if (isFrameHeader)
            return IsAcceptableSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));

        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isMetadata = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
        if (!isTable && !isMetadata)
            return false;
    }
    return false;
}

Surface Load(std::string_view bytes)
{
    const bool isPng = IsAcceptablePng(bytes);
    // The byte limit also makes the size fit the int that SDL takes below.
    if (bytes.size() > MaxFileBytes || (!isPng && !IsAcceptableJpeg(bytes)))
        return nullptr;

    const Owned<SDL_RWops, SDL_RWclose> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    // The loader is chosen by the header that was checked, so no other format can be detected
    // here.
    return Surface(isPng ? IMG_LoadPNG_RW(file.get()) : IMG_LoadJPG_RW(file.get()));
}

Vec2 SizeOf(const Bitmap& bitmap)
{
    return {bitmap.width, bitmap.height};
}

} // namespace

// The base is constructed before the member, so the size is read before the pixels are moved away.
PictureArt::PictureArt(std::string name, Bitmap pixels)
    : SpriteArt({.name = std::move(name), .size = SizeOf(pixels)}), picture(std::move(pixels))
{
}

std::optional<Bitmap> PictureArt::Decode(std::string_view bytes)
{
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    const Surface loaded = Load(bytes);
    const Surface converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), Format, 0) : nullptr);
    if (!converted)
        return std::nullopt;

    Bitmap bitmap(converted->w, converted->h);
    // Half-transparent red, 0x80FF0000, becomes 0x80800000.
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, Format, converted->pixels, converted->pitch, Format,
                         bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(uint32_t)));
    return bitmap;
}

void PictureArt::Paint(Bitmap& bitmap) const
{
    const Vec2 scale = SizeOf(bitmap) / SizeOf(picture);
    const CairoContext context = ContextOn(bitmap);
    cairo_scale(context.get(), scale.x, scale.y);
    cairo_set_source_surface(context.get(), SurfaceOn(picture).get(), 0, 0);
    // Without this, scaling would blend the border with the transparency outside the picture and
    // leave faded edges.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
}

} // namespace zelmo
