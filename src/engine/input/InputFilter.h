#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Math.h"

#include <string_view>

namespace zelmo {

/// Gets first refusal of all input, at the start of the frame and in the order in which it happened. The UI
/// is the filter. Positions are picture pixels from the bottom left.
class InputFilter {
public:
    /// Returns true to swallow the finger. It then belongs to the filter until it is lifted, and reaches
    /// neither gestures, colliders nor the pointer queries of `Input`.
    virtual bool FingerDown(int finger, Vec2 position) = 0;

    /// Called for swallowed fingers only, as are `FingerUp` and `FingerCancelled`.
    virtual void FingerMoved(int finger, Vec2 position) = 0;
    virtual void FingerUp(int finger, Vec2 position) = 0;

    /// The finger is gone without having been lifted (the app lost focus), so it must not click anything.
    virtual void FingerCancelled(int finger) = 0;

    /// Returns true to keep the wheel from pinching. Notches are positive away from the user.
    virtual bool Wheel(Vec2 position, float notches) = 0;

    /// Returns true to keep the key from the key queries of `Input`. Repeats of a held key come here too.
    virtual bool KeyDown(const KeyPress& press) = 0;

    /// Returns true to keep the text (UTF-8) from `Input::TypedText`.
    virtual bool Text(std::string_view text) = 0;

protected:
    ~InputFilter() = default;
};

} // namespace zelmo
