#pragma once

#include "engine/draw/backend/Artwork.h"
#include "engine/draw/backend/PackedBytes.h"

#include <vector>

namespace zelmo {

/// A large raster kept in a small part of its memory: the backdrops pack to a fifteenth to a thirtieth. Its
/// rows are packed in a few bands, which threads can unpack at once. Unpacked, it has the same bits as
/// before.
class PackedRaster {
public:
    static constexpr int Bands = 4;

    explicit PackedRaster(const Raster& raster);

    size_t Bytes() const;
    /// A raster of its size, still transparent, for `UnpackBand`.
    Raster Blank() const;
    /// Writes the band's own rows and no others, so that threads may unpack the bands of one raster at once.
    void UnpackBand(Bitmap& bitmap, int band) const;
    /// All of it, on this thread.
    Raster Unpack() const;

private:
    int FirstRow(int band) const { return height * band / Bands; }

    int width;
    int height;
    Rect covers;
    std::vector<PackedBytes> bands;
};

} // namespace zelmo
