/*
 * Measures real frame times, to show them smoothed or to log them raw. FPSDisplay updates its
 * average in OnUpdate, and Draw lays out the text of Reading in a strip at the top of the screen.
 */
#include "debug/overlays/FrameTime.h"

#include "engine/draw/Painter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

#include <limits>

namespace zelmo {

namespace {

constexpr float Smoothing = 0.1F; ///< the newest frame's share of the average
constexpr int HeightPercent = 2;
constexpr Color Navy{0, 0, 0.5F, 1};
constexpr TextOutline Halo{.width = 1.5F, .color = White}; ///< keeps it legible over a dark scene

int LabelHeight()
{
    // Multiplies before it divides, since 2 / 100 would be 0 in whole numbers: a height of 1080
    // gives 21.
    return static_cast<int>(Screen::Height()) * HeightPercent / 100;
}

} // namespace

FPSDisplay::FPSDisplay()
{
    screenOverlay = true;
    order = std::numeric_limits<int>::max();
}

std::string FPSDisplay::Reading() const
{
    // The average is 0 until the first update, and the test avoids dividing by it.
    return fmt::format("{:.1f} ms ({:.0f} fps)", frameTime * 1000, frameTime > 0 ? 1 / frameTime : 0);
}

Rect FPSDisplay::LocalBounds() const
{
    return {{0, Screen::Height() - static_cast<float>(LabelHeight())}, Screen::Size()};
}

void FPSDisplay::Draw(Painter& painter)
{
    layout.Set(Reading(), {.size = static_cast<float>(LabelHeight())});
    painter.DrawText(layout, LocalBounds(), Navy, Halo);
}

void FPSDisplay::OnUpdate()
{
    // Goes a tenth of the way to the newest time: from 0.020, a frame of 0.030 gives 0.021.
    frameTime += (Time::RealDelta() - frameTime) * Smoothing;
}

void FPSLogger::OnUpdate()
{
    if (counter == LoggedFrames)
        return;
    ++counter;
    Log::Info("{}", Time::RealDelta());
}

} // namespace zelmo
