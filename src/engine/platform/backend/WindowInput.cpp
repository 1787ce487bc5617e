/*
 * Translates one SDL event at a time into device events, mapping window positions to the picture
 * through the letterbox. Mouse and touch both end up as finger events: the left button acts as
 * `PointerFinger`, while touches carry a small index that `fingers` holds from press to release. A
 * touch that was not accepted when it went down has no entry there, so its later moves and its
 * release are dropped. Keys are first matched to a `Key`, and those without a match produce
 * nothing.
 */
#include "engine/platform/backend/WindowInput.h"

#include "engine/platform/DeviceEvents.h"

#include <algorithm>

namespace zelmo {
namespace {

const std::map<SDL_Keycode, Key> NamedKeys{
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space},    {SDLK_TAB, Key::Tab},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},
};

// Counts on `Key` listing the letters, the digits and the function keys each in unbroken order.
// `SDLK_c` is 2 past `SDLK_a`, so it becomes the key 2 places after `Key::A`.
Key After(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key KeyOf(const SDL_Keysym& symbol)
{
    const SDL_Keycode code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z)
        return After(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return After(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return After(Key::F1, code - SDLK_F1);
    if (NamedKeys.contains(code))
        return NamedKeys.at(code);
    // On a layout without Latin letters, shortcuts such as paste go by the key's place.
    const bool isLetterPlace = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    // Only codes above 127, outside ASCII, go by place: a Cyrillic letter typed at the place of C
    // becomes `Key::C`. A letter place that types ASCII punctuation, such as the comma where a
    // French layout has it, stays `Key::None`.
    return isLetterPlace && code > SDLK_DELETE ? After(Key::A, symbol.scancode - SDL_SCANCODE_A) : Key::None;
}

void HandleKey(const SDL_KeyboardEvent& event)
{
    const Key key = KeyOf(event.keysym);
    if (key == Key::None)
        return;
    if (event.type == SDL_KEYUP) {
        device::Add(device::KeyUp{key});
        return;
    }
    device::Add(device::KeyDown{{.key = key,
                                 .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                                 .control = (event.keysym.mod & KMOD_CTRL) != 0,
                                 .repeat = event.repeat != 0}});
}

/// A press on the bars beside the picture is not on the phone; a drag may run out over them.
void HandleButton(const SDL_MouseButtonEvent& event, Vec2 position, const Letterbox& letterbox)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // A release is not tested against the picture; otherwise a drag that ends over the bars would
    // leave the finger down.
    if (event.type == SDL_MOUSEBUTTONUP)
        device::Add(device::FingerUp{device::PointerFinger, position});
    else if (letterbox.Shows(position))
        device::Add(device::FingerDown{device::PointerFinger, position});
}

} // namespace

void WindowInput::Handle(const SDL_Event& event, const Letterbox& letterbox, Vec2 points)
{
    // Adding a half aims at the middle of the unit, then dividing gives a fraction of the window:
    // with 400 points across, x = 0 becomes 0.00125 and x = 399 becomes 0.99875. `points` must not
    // be zero in either direction.
    const auto mouseAt = [&](int x, int y) { return letterbox.ToPicture((Vec2(x, y) + 0.5F) / points); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleButton(event.button, mouseAt(event.button.x, event.button.y), letterbox);
        break;
    case SDL_MOUSEMOTION:
        // While a touch is down its own motion events count, and mouse motion must not move a
        // second finger.
        if (fingers.empty())
            device::Add(device::FingerMove{device::PointerFinger, mouseAt(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        device::Add(device::Wheel{event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleTouch(event.tfinger, letterbox);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        device::Add(device::Text{event.text.text});
        break;
    default:
        break;
    }
}

void WindowInput::HandleTouch(const SDL_TouchFingerEvent& touch, const Letterbox& letterbox)
{
    // SDL gives touch positions as fractions of the window already, so `points` is not needed
    // here.
    const Vec2 position = letterbox.ToPicture({touch.x, touch.y});
    const auto known = fingers.find(touch.fingerId);
    if (touch.type == SDL_FINGERDOWN && letterbox.Shows(position)) {
        // The free index is worked out before the entry goes in. Should the id be present already,
        // `emplace` leaves it alone and the old index is reported again.
        const auto added = fingers.emplace(touch.fingerId, LowestFreeFinger()).first;
        device::Add(device::FingerDown{added->second, position});
    } else if (touch.type == SDL_FINGERMOTION && known != fingers.end()) {
        device::Add(device::FingerMove{known->second, position});
    } else if (touch.type == SDL_FINGERUP && known != fingers.end()) {
        // The index is read from the entry, so the event has to go out before the erase.
        device::Add(device::FingerUp{known->second, position});
        fingers.erase(known);
    }
}

// Counts up from 0 until no touch has the number. With 0 and 1 down, lifting 0 lets the next touch
// take 0 while the other keeps 1.
int WindowInput::LowestFreeFinger() const
{
    int index = 0;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == index; }))
        ++index;
    return index;
}

} // namespace zelmo
