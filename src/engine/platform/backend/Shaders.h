#pragma once

#include "engine/draw/Mesh.h"

#include <array>

namespace zelmo {

/// How a triangle's pixels get their colour. Drawing may be done in software, so each does the least it can.
enum class Shading {
    Flat,     ///< the vertex colour
    Copy,     ///< the texture
    Tinted,   ///< the texture times the vertex colour
    Threshold ///< the vertex colour where the texture is opaque enough, with a rim
};

/// The OpenGL programs, one for each kind of shading. They take positions in pixels.
class Shaders {
public:
    Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;
    ~Shaders();

    void Use(Shading shading, Vec2 surfaceSize, const Threshold& threshold) const;

private:
    struct Program {
        unsigned name = 0;
        int pixelSize = -1;
        int levels = -1;
        int rimColor = -1;
    };

    std::array<Program, 4> programs;
};

} // namespace zelmo
