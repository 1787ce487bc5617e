#include "engine/draw/backend/PackedRaster.h"

namespace zelmo {
namespace {

/// The pixels of rows `first` up to `end` of a bitmap, as bytes.
std::span<std::byte> RowBytes(Bitmap& bitmap, int first, int end)
{
    const std::span<uint32_t> pixels(bitmap.Row(first), static_cast<size_t>(end - first) * bitmap.width);
    return std::as_writable_bytes(pixels);
}

std::span<const std::byte> RowBytes(const Bitmap& bitmap, int first, int end)
{
    const std::span<const uint32_t> pixels(bitmap.Row(first),
                                           static_cast<size_t>(end - first) * bitmap.width);
    return std::as_bytes(pixels);
}

} // namespace

PackedRaster::PackedRaster(const Raster& raster)
    : width(raster.bitmap.width), height(raster.bitmap.height), covers(raster.covers)
{
    // Packing takes about as long as rasterising once more, so it is done on a rasteriser's thread.
    for (int band = 0; band < Bands; ++band)
        bands.emplace_back(RowBytes(raster.bitmap, FirstRow(band), FirstRow(band + 1)));
}

size_t PackedRaster::Bytes() const
{
    size_t bytes = sizeof(*this);
    for (const PackedBytes& band : bands)
        bytes += band.Bytes();
    return bytes;
}

Raster PackedRaster::Blank() const
{
    return {Bitmap(width, height), covers};
}

void PackedRaster::UnpackBand(Bitmap& bitmap, int band) const
{
    bands[band].UnpackInto(RowBytes(bitmap, FirstRow(band), FirstRow(band + 1)));
}

Raster PackedRaster::Unpack() const
{
    Raster raster = Blank();
    for (int band = 0; band < Bands; ++band)
        UnpackBand(raster.bitmap, band);
    return raster;
}

} // namespace zelmo
