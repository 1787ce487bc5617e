#pragma once

#include "engine/draw/Bitmap.h"

namespace zelmo {

/// An OpenGL texture that is sampled smoothly and clamped at its edges.
class Texture {
public:
    /// What it is for decides the order in which it keeps its colour channels.
    enum class Use { Bitmaps, Drawing };

    Texture(int width, int height, Use use);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The bitmap's top row goes to row `y`.
    void Upload(const Bitmap& bitmap, int x, int y);

    unsigned Name() const { return name; }
    size_t Bytes() const { return static_cast<size_t>(width) * height * sizeof(uint32_t); }

    const int width;
    const int height;

private:
    unsigned name = 0;
};

/// Copies parts of one texture into others without a round trip through the processor.
class TextureCopier {
public:
    explicit TextureCopier(const Texture& source);
    TextureCopier(const TextureCopier&) = delete;
    TextureCopier& operator=(const TextureCopier&) = delete;
    ~TextureCopier();

    /// The block of `size` texels at `from` in the source goes to `to` in `target`.
    void CopyTo(const Texture& target, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) const;

private:
    unsigned framebuffer = 0;
};

/// A texture that can be drawn into.
class Framebuffer {
public:
    Framebuffer(int width, int height);
    ~Framebuffer();

    /// Its pixels, made opaque.
    Bitmap Read() const;

    unsigned Name() const { return name; }

    const Texture texture;

private:
    unsigned name = 0;
};

} // namespace zelmo
