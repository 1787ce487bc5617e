/*
 * Reads single colours out of pixels in memory, and writes the whole picture to a PNG file through
 * Cairo.
 */
#include "engine/draw/Bitmap.h"

#include "engine/draw/backend/Cairo.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace zelmo {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height)
{
}

Color Bitmap::At(Vec2 position) const
{
    const int x = std::clamp(static_cast<int>(position.x), 0, width - 1);
    const int y = std::clamp(static_cast<int>(position.y), 0, height - 1);
    // Rows are stored from the top but positions count from the bottom: with a height of 10, y = 0
    // reads row 9.
    const uint32_t pixel = Row(height - 1 - y)[x];
    // The colour stays multiplied by its alpha: 0x80400000 gives a red of about 0.25, not 0.5.
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

bool Bitmap::SavePng(const std::filesystem::path& file) const
{
    const cairo_status_t status = cairo_surface_write_to_png(SurfaceOn(*this).get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        Log::Error("Cannot save the picture {}: {}", file.string(), cairo_status_to_string(status));
    return status == CAIRO_STATUS_SUCCESS;
}

} // namespace zelmo
