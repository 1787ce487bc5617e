#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zelmo {

/// Bytes kept compressed, for what is held for long and read seldom: the text of a sheet's sprites while a
/// game is played, or the raster of a backdrop while it is not shown.
class PackedBytes {
public:
    explicit PackedBytes(std::span<const std::byte> bytes);
    explicit PackedBytes(std::string_view text) : PackedBytes(std::as_bytes(std::span(text))) {}

    /// Fills `bytes`, which must be as many as were packed.
    void UnpackInto(std::span<std::byte> bytes) const;
    std::string UnpackedText() const;
    /// What it holds.
    size_t Bytes() const { return packed.size(); }

private:
    std::string packed;
    size_t size;
    /// Without the memory to compress them, the bytes are kept as they came.
    bool compressed = true;
};

} // namespace zelmo
