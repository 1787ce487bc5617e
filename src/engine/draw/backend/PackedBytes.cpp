#include "engine/draw/backend/PackedBytes.h"

#include "engine/platform/Log.h"

#include <algorithm>

#define ZLIB_CONST
#include <zlib.h>

namespace zelmo {
namespace {

/// Art is packed soon after it is read or rasterised, on threads that share the cores with the frames, so
/// speed counts for more than the last few bytes.
constexpr int FastestLevel = 1;

Bytef* BytesOf(std::span<std::byte> bytes)
{
    return reinterpret_cast<Bytef*>(bytes.data());
}

const Bytef* BytesOf(std::span<const std::byte> bytes)
{
    return reinterpret_cast<const Bytef*>(bytes.data());
}

} // namespace

PackedBytes::PackedBytes(std::span<const std::byte> bytes) : size(bytes.size())
{
    uLongf length = compressBound(bytes.size());
    std::string room(length, '\0');
    const std::span<std::byte> into = std::as_writable_bytes(std::span(room));
    // A short text may come out longer than it went in.
    compressed = compress2(BytesOf(into), &length, BytesOf(bytes), bytes.size(), FastestLevel) == Z_OK &&
                 length < bytes.size();
    if (compressed)
        packed = room.substr(0, length); // a copy of the right size: the bound is larger than the bytes
    else
        packed.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void PackedBytes::UnpackInto(std::span<std::byte> bytes) const
{
    if (bytes.size() != size)
        Log::Fatal("{} bytes were packed, not {}", size, bytes.size());
    const std::span<const std::byte> from = std::as_bytes(std::span(packed));
    if (!compressed) {
        std::ranges::copy(from, bytes.begin());
        return;
    }
    uLongf length = size;
    if (uncompress(BytesOf(bytes), &length, BytesOf(from), from.size()) != Z_OK || length != size)
        Log::Fatal("Packed bytes cannot be unpacked");
}

std::string PackedBytes::UnpackedText() const
{
    std::string text(size, '\0');
    UnpackInto(std::as_writable_bytes(std::span(text)));
    return text;
}

} // namespace zelmo
