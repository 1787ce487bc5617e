#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/TextLayout.h"

namespace zelmo {

/// Both of these measure real time, so a paused game does not look infinitely fast.

/// Writes the smoothed frame time and rate in the top left corner of the screen.
class FPSDisplay final : public Renderer {
public:
    FPSDisplay();

    /// "16.7 ms (60 fps)"
    std::string Reading() const;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    void OnUpdate() override;

    float frameTime = 0; ///< seconds
    TextLayout layout;
};

/// Logs the seconds that each of its first frames took, as bare numbers.
class FPSLogger final : public Component {
public:
    static constexpr int LoggedFrames = 4000;

    int numParticles = 0; ///< raised by whatever adds load, to be read beside the times

private:
    void OnUpdate() override;

    int counter = 0;
};

} // namespace zelmo
