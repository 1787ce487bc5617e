#pragma once

#include "engine/scene/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zelmo {

/// Pixels in memory: rows from the top down, each pixel 0xAARRGGBB with its colour multiplied by its alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Bitmap() = default;
    /// A transparent one.
    Bitmap(int width, int height);

    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

    /// The colour at a screen position: pixels from the bottom left.
    Color At(Vec2 position) const;

    /// A failure is logged.
    bool SavePng(const std::filesystem::path& file) const;
};

} // namespace zelmo
