/*
 * Turns reports from the device into a record of one frame that the static queries read. The
 * reporting functions only store closures; `BeginFrame` clears the record, runs the closures in
 * the order they came and then updates `Gestures`. When a finger goes down the filter is asked
 * first, and its answer, kept with the finger, decides who hears of the finger's later moves and
 * its end. The filter and text entry are set at once, without the queue.
 */
#include "engine/input/Input.h"

#include "engine/input/Collider2D.h"
#include "engine/input/Gestures.h"
#include "engine/input/InputFilter.h"

#include <algorithm>
#include <utility>

namespace zelmo {

bool Input::PointerWentDown()
{
    return Current().frame.wentDown;
}

bool Input::PointerWentUp()
{
    return Current().frame.wentUp;
}

bool Input::PointerIsDown()
{
    // The raw check must come first, because `at` throws when the pointer is not in the map.
    return RawPointerIsDown() && !Current().fingers.at(PointerFinger).swallowed;
}

bool Input::RawPointerWentDown()
{
    return Current().frame.rawWentDown;
}

bool Input::RawPointerIsDown()
{
    return Current().fingers.contains(PointerFinger);
}

Vec2 Input::PressPosition()
{
    return Current().pressPosition;
}

bool Input::KeyWentDown(Key key)
{
    return std::ranges::any_of(Current().frame.keyPresses,
                               [key](const KeyPress& press) { return press.key == key && !press.repeat; });
}

bool Input::KeyIsDown(Key key)
{
    return Current().heldKeys.contains(key);
}

const std::string& Input::TypedText()
{
    return Current().frame.text;
}

int Input::KeyStrokes(Key key)
{
    return static_cast<int>(std::ranges::count(Current().frame.keyPresses, key, &KeyPress::key));
}

void Input::StartTextEntry(KeyboardType type)
{
    Current().textEntry = type;
}

void Input::StopTextEntry()
{
    Current().textEntry.reset();
}

std::optional<KeyboardType> Input::TextEntry()
{
    return Current().textEntry;
}

void Input::SetFilter(InputFilter* filter)
{
    Current().filter = filter;
}

void Input::FingerDown(int finger, Vec2 position)
{
    Queue([=](Input& input) { input.Press(finger, position); });
}

void Input::FingerMove(int finger, Vec2 position)
{
    Queue([=](Input& input) { input.Move(finger, position); });
}

void Input::FingerUp(int finger, Vec2 position)
{
    Queue([=](Input& input) { input.Lift(finger, position); });
}

void Input::Wheel(float notches)
{
    Queue([=](Input& input) {
        // Moves queued before the wheel have run by now, so this is where the pointer was when the
        // wheel turned.
        if (!input.filter || !input.filter->Wheel(input.pointerPosition, notches))
            Gestures::Current().Wheel(input.pointerPosition, notches);
    });
}

void Input::KeyDown(KeyPress press)
{
    Queue([=](Input& input) { input.PressKey(press); });
}

void Input::KeyUp(Key key)
{
    Queue([=](Input& input) { input.heldKeys.erase(key); });
}

void Input::Text(std::string text)
{
    Queue([text = std::move(text)](Input& input) {
        // Text is judged when delivered: if entry is off by then, it is dropped before the filter
        // sees it.
        if (input.textEntry && (!input.filter || !input.filter->Text(text)))
            input.frame.text += text;
    });
}

void Input::CancelAll()
{
    Queue([](Input& input) {
        // `Cancel` erases the finger from the map, so the loop takes the first one afresh instead
        // of holding an iterator.
        while (!input.fingers.empty())
            input.Cancel(input.fingers.begin()->first);
        input.heldKeys.clear();
    });
}

void Input::BeginFrame()
{
    frame = {};
    // The queue is emptied before delivery, so a report made by a handler waits for the next frame
    // and does not disturb this loop.
    for (const auto& deliver : std::exchange(queued, {}))
        deliver(*this);
    Gestures::Current().Update();
}

void Input::Queue(std::function<void(Input&)> delivery)
{
    Current().queued.push_back(std::move(delivery));
}

void Input::Press(int finger, Vec2 position)
{
    // A finger that is down already was lifted without our hearing of it.
    Cancel(finger);
    // The finger is not in the map yet, so this only updates `pointerPosition` and reports no
    // move.
    Move(finger, position);
    const bool swallowed = filter && filter->FingerDown(finger, position);
    fingers[finger] = {position, swallowed};
    if (finger == PointerFinger) {
        frame.rawWentDown = true;
        frame.wentDown |= !swallowed;
        pressPosition = position;
        // A swallowed press clears the collider, so that its release cannot match one left from an
        // earlier press.
        pressedCollider = swallowed ? nullptr : Collider2D::FrontMostAt(position);
    }
    if (!swallowed)
        Gestures::Current().Press(finger, position);
}

void Input::Move(int finger, Vec2 position)
{
    if (finger == PointerFinger)
        pointerPosition = position;
    const auto held = fingers.find(finger);
    if (held == fingers.end() || held->second.position == position)
        return;
    held->second.position = position;
    if (!held->second.swallowed)
        Gestures::Current().Move(finger, position);
    else if (filter)
        filter->FingerMoved(finger, position);
}

void Input::Lift(int finger, Vec2 position)
{
    // `Gestures::Lift` takes no position, so the last one must reach it as a move first.
    Move(finger, position);
    const std::optional<Finger> lifted = Forget(finger);
    if (!lifted)
        return;
    if (!lifted->swallowed)
        Gestures::Current().Lift(finger);
    else if (filter)
        filter->FingerUp(finger, position);
    // A press on collider A that is lifted over B sends nothing; only a lift with A frontmost
    // again does.
    if (finger == PointerFinger && pressedCollider &&
        pressedCollider.Get() == Collider2D::FrontMostAt(position))
        pressedCollider->Object().Send(&Component::OnPointerRelease);
}

void Input::Cancel(int finger)
{
    // Does nothing for a finger that is not down, so `Press` can call it every time.
    const std::optional<Finger> cancelled = Forget(finger);
    if (!cancelled)
        return;
    if (!cancelled->swallowed)
        Gestures::Current().Cancel(finger);
    else if (filter)
        filter->FingerCancelled(finger);
}

/// Notes that the finger is up, and returns it if it was down.
std::optional<Input::Finger> Input::Forget(int finger)
{
    const auto held = fingers.extract(finger);
    if (!held)
        return std::nullopt;
    // Cancelling counts as going up too, and `|=` keeps an earlier release in the same frame.
    if (finger == PointerFinger)
        frame.wentUp |= !held.mapped().swallowed;
    return held.mapped();
}

void Input::PressKey(const KeyPress& press)
{
    // A key the filter takes is not recorded as held either.
    if (filter && filter->KeyDown(press))
        return;
    frame.keyPresses.push_back(press);
    heldKeys.insert(press.key);
}

} // namespace zelmo
