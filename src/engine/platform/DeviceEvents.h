#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Math.h"

#include <string>
#include <variant>
#include <vector>

namespace zelmo {

/// What the device tells the app, in the order that it happened. The platform layer adds these as they
/// come, and the engine takes them all at the start of each frame and hands them on. Nothing in the platform
/// layer calls the engine.
namespace device {

/// The mouse is finger 0. Touches are numbered from 0 up as they go down, the lowest free number first.
inline constexpr int PointerFinger = 0;

/// Positions are in the picture's units, from its bottom left.
struct FingerDown {
    int finger;
    Vec2 position;
};
struct FingerMove {
    int finger;
    Vec2 position;
};
struct FingerUp {
    int finger;
    Vec2 position;
};
struct Wheel {
    float notches; ///< positive away from the user
};
struct KeyDown {
    KeyPress press;
};
struct KeyUp {
    Key key;
};
struct Text {
    std::string text;
};
struct Focus {
    bool gained;
};
/// The user closed the window, or the system asks the app to end.
struct QuitAsked {};
/// A link that the system opened the app with while it ran: dropped on the window, or handed over by a later
/// start.
struct Link {
    std::string text;
};

using Event =
    std::variant<FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text, Focus, QuitAsked, Link>;

/// On the thread that runs the engine.
void Add(Event event);
std::vector<Event> TakeAll();

} // namespace device

} // namespace zelmo
