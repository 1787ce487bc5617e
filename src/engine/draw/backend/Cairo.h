#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/backend/Owned.h"

#include <cairo.h>

namespace zelmo {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A surface on the bitmap's own memory.
inline CairoSurface SurfaceOn(const Bitmap& bitmap)
{
    // Cairo takes a writable pointer even for a surface that is only read.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    const int stride = bitmap.width * static_cast<int>(sizeof(uint32_t));
    return CairoSurface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride));
}

/// A context that draws straight into the bitmap.
inline CairoContext ContextOn(Bitmap& bitmap)
{
    return CairoContext(cairo_create(SurfaceOn(bitmap).get()));
}

} // namespace zelmo
