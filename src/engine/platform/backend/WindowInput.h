#pragma once

#include "engine/platform/Letterbox.h"

#include <SDL_events.h>

#include <map>

namespace zelmo {

/// Turns the window's mouse, touch and keyboard events into the device's events.
class WindowInput {
public:
    /// `points` is the window's size in the units of mouse events, which on a dense screen are not pixels.
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Vec2 points);

private:
    void HandleTouch(const SDL_TouchFingerEvent& touch, const Letterbox& letterbox);
    int LowestFreeFinger() const;

    std::map<SDL_FingerID, int> fingers; ///< the index given to each touch that is down
};

} // namespace zelmo
