#pragma once

#include "engine/input/Key.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/scene/Math.h"
#include "engine/scene/Module.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zelmo {

class Collider2D;
class InputFilter;

/// What a touch keyboard should offer its keys for.
enum class KeyboardType { Text, Email, Password, Number };

/// Fingers, keys and typed text. Positions are picture pixels from the bottom left.
///
/// What the window or a test reports is queued and takes effect at the start of the next frame: first the
/// filter sees it, then gestures and colliders. The queries hold for that whole frame, at any time scale,
/// and a press and a release within one frame both count.
///
/// The pointer is finger 0: the mouse, or the first finger on a touch screen.
class Input final : public Module<Input> {
public:
    static constexpr int PointerFinger = device::PointerFinger;

    /// These three do not report a press that the UI swallowed.
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool PointerIsDown();

    /// These two report every press, also one that the UI swallowed.
    static bool RawPointerWentDown();
    static bool RawPointerIsDown();

    /// Where the pointer last went down, which in that same frame may already differ from where it is.
    static Vec2 PressPosition();

    /// The key queries leave out repeats, and keys that the UI took.
    static bool KeyWentDown(Key key);
    static bool KeyIsDown(Key key);
    static bool BackWentDown() { return KeyWentDown(Key::Back); }

    /// The text typed in this frame (UTF-8) that the UI did not take.
    static const std::string& TypedText();

    /// How often the key went down in this frame, repeats included: for the editing keys of a text entry.
    static int KeyStrokes(Key key);

    /// Opens the system's touch keyboard or input method. Text arrives only while entry is on.
    static void StartTextEntry(KeyboardType type = KeyboardType::Text);
    static void StopTextEntry();

    /// The keyboard that is open, if any.
    static std::optional<KeyboardType> TextEntry();

    /// The filter must be taken away again (null) before it is destroyed.
    static void SetFilter(InputFilter* filter);

    static void FingerDown(int finger, Vec2 position);

    /// For the pointer this may also be called while it is up.
    static void FingerMove(int finger, Vec2 position);
    static void FingerUp(int finger, Vec2 position);

    /// Turns the wheel where the pointer is. Notches are positive away from the user.
    static void Wheel(float notches);
    static void KeyDown(KeyPress press);
    static void KeyUp(Key key);
    static void Text(std::string text);

    /// Lets go of every finger and key without a tap or a click, as when the app goes to the background.
    static void CancelAll();

    /// Delivers what was queued since the last frame.
    void BeginFrame();

private:
    struct Finger {
        Vec2 position;
        bool swallowed = false;
    };

    /// What happened in the current frame.
    struct Frame {
        bool wentDown = false;
        bool wentUp = false;
        bool rawWentDown = false;
        std::vector<KeyPress> keyPresses;
        std::string text;
    };

    static void Queue(std::function<void(Input&)> delivery);
    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Lift(int finger, Vec2 position);
    void Cancel(int finger);
    std::optional<Finger> Forget(int finger);
    void PressKey(const KeyPress& press);

    std::vector<std::function<void(Input&)>> queued;
    InputFilter* filter = nullptr;
    std::map<int, Finger> fingers; ///< those that are down
    std::set<Key> heldKeys;
    Vec2 pointerPosition{};
    Vec2 pressPosition{};
    Ref<Collider2D> pressedCollider;
    std::optional<KeyboardType> textEntry;
    Frame frame;
};

} // namespace zelmo
