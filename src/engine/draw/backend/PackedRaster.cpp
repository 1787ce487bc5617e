#include "engine/draw/backend/PackedRaster.h"

#include <zlib.h>

namespace zelmo {
namespace {

/// Packing takes about as long as rasterising once more: it is done on a rasteriser's thread, while unpacking
/// comes on the frame that shows the raster.
constexpr int QuickestPacking = 1;

} // namespace

PackedRaster::PackedRaster(const Raster& raster)
    : width(raster.bitmap.width), height(raster.bitmap.height), covers(raster.covers)
{
    for (int band = 0; band < Bands; ++band) {
        const auto* rows = reinterpret_cast<const Bytef*>(raster.bitmap.Row(FirstRow(band)));
        const uLong size = static_cast<uLong>(FirstRow(band + 1) - FirstRow(band)) * width * sizeof(uint32_t);
        uLongf packedSize = compressBound(size);
        std::vector<unsigned char>& packed = bands.emplace_back(packedSize);
        if (compress2(packed.data(), &packedSize, rows, size, QuickestPacking) != Z_OK) {
            bands.clear();
            return;
        }
        packed.resize(packedSize);
        packed.shrink_to_fit();
    }
}

size_t PackedRaster::Bytes() const
{
    size_t bytes = sizeof(*this);
    for (const std::vector<unsigned char>& band : bands)
        bytes += band.capacity();
    return bytes;
}

Raster PackedRaster::Blank() const
{
    return {Bitmap(width, height), covers};
}

void PackedRaster::UnpackBand(Bitmap& bitmap, int band) const
{
    auto* rows = reinterpret_cast<Bytef*>(bitmap.Row(FirstRow(band)));
    uLongf size = static_cast<uLongf>(FirstRow(band + 1) - FirstRow(band)) * width * sizeof(uint32_t);
    uncompress(rows, &size, bands[band].data(), bands[band].size());
}

Raster PackedRaster::Unpack() const
{
    Raster raster = Blank();
    for (int band = 0; band < Bands; ++band)
        UnpackBand(raster.bitmap, band);
    return raster;
}

} // namespace zelmo
