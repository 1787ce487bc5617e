#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/backend/SpriteArt.h"
#include "engine/scene/Math.h"
#include "support/Phone.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace zelmo {

/// A picture of rings of colour that counts how often it is rasterised, on whichever thread.
class CountedArt final : public SpriteArt {
public:
    explicit CountedArt(Vec2 size = {601, 533})
        : SpriteArt({.name = "rings", .size = size, .pixelsPerUnit = 1})
    {
    }

    int Paints() const { return paints; }

private:
    void Paint(Bitmap& bitmap) const override
    {
        ++paints;
        const Vec2 middle = Vec2(bitmap.width, bitmap.height) / 2.0F;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const auto ring = static_cast<uint32_t>(glm::length(Vec2(x, y) - middle)) % 256;
                bitmap.Row(y)[x] = 0xFF000000 | ring << 16 | (255 - ring);
            }
        }
    }

    mutable std::atomic<int> paints = 0;
};

/// Steps until no thread holds the sprite any more than when this was called, as one that rasterises and
/// keeps it does until it is done, or until `most` frames have passed.
inline void StepUntilNoThreadHolds(Phone& phone, const Sprite& sprite, long sharers, int most = 5000)
{
    for (int frame = 0; frame < most && sprite.Sharers() > sharers; ++frame) {
        phone.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace zelmo
