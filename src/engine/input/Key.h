#pragma once

namespace zelmo {

/// The keys that the app tells apart. Letters, digits and function keys each run in their natural order.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End,
    Space, Enter, Tab, Backspace, Delete,
    Back, ///< the device's back key; Escape on a keyboard
};
// clang-format on

/// A key going down, with the modifiers held at that moment.
struct KeyPress {
    Key key = Key::None;
    bool shift = false;
    bool control = false;
    bool repeat = false; ///< sent again because the key is being held
};

} // namespace zelmo
