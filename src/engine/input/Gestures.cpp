/*
 * Turns the positions of fingers into taps, swipes, drags, long presses, pinches and rotations,
 * and sends them out through the On... calls. Press, Move, Lift and Cancel take the input as it
 * comes, while Update does the work of each frame. Move just stores a position; Update reports it,
 * or End does when the finger leaves first. Two fingers may also share a pair, which is measured
 * after their own moves are reported.
 */
#include "engine/input/Gestures.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zelmo {
namespace {

// Distances are fractions of the picture's shorter side, so that a gesture feels the same at any size.
constexpr float DragDistance = 0.015F;
constexpr float DoubleTapDistance = 0.06F;
constexpr float SwipeDistance = 0.06F;
constexpr float SwipeSpeed = 0.4F; ///< a second
constexpr float PinchDistance = 0.015F;
constexpr float WheelNotchDistance = 0.06F;

constexpr float SwipeStraightness = 1.3F; ///< how many times farther along its axis than across it
constexpr float RotationAngle = 5;        ///< degrees

constexpr double RestTime = 0.1; ///< seconds without a move that end a movement
constexpr double LongPressTime = 0.8;
constexpr double DoubleTapTime = 0.35;

float Pixels(float fraction)
{
    // On a picture of 1920 by 1080, DragDistance comes to 0.015 * 1080 = 16.2 pixels.
    return fraction * std::min(Screen::Width(), Screen::Height());
}

double Now()
{
    return Time::Current().PreciseReal();
}

float SecondsSince(double time)
{
    return static_cast<float>(Now() - time);
}

/// None for a diagonal.
std::optional<SwipeDirection> DirectionOf(Vec2 way)
{
    // A way of (140, 100) is Right, as 140 > 130. One of (120, 100) passes neither test, and nor
    // does a way of zero length.
    if (std::abs(way.x) > SwipeStraightness * std::abs(way.y))
        return way.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    if (std::abs(way.y) > SwipeStraightness * std::abs(way.x))
        return way.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    return std::nullopt;
}

} // namespace

void Gestures::Press(int finger, Vec2 position)
{
    Finger& pressed = fingers[finger];
    pressed.index = finger;
    pressed.start = pressed.position = pressed.reported = position;
    pressed.downAt = pressed.movedAt = Now();
    pressed.trail.Add(position, Now());
    // Pairs begin only on a press. When one of three fingers lifts, the two that are left do not
    // become a new pair.
    if (fingers.size() == 2)
        BeginPair();
    OnFingerDown(finger, position);
}

void Gestures::Move(int finger, Vec2 position)
{
    // The finger must be down, for at() throws on an index that is not held.
    Finger& moved = fingers.at(finger);
    moved.position = position;
    moved.trail.Add(position, Now());
}

void Gestures::Lift(int finger)
{
    Finger& lifted = fingers.at(finger);
    // This comes before the choice below, since a last unreported move can still start a drag and
    // clear mayTap. The finger is erased last, because EndPair looks up both fingers of the pair.
    End(lifted);
    if (lifted.mayTap)
        RecognizeTap(lifted);
    else if (!lifted.paired)
        RecognizeSwipe(lifted);
    fingers.erase(finger);
}

void Gestures::Cancel(int finger)
{
    Finger& cancelled = fingers.at(finger);
    // With no samples the velocity is zero while End sends its closing calls.
    cancelled.trail = {};
    End(cancelled);
    fingers.erase(finger);
}

void Gestures::Wheel(Vec2 position, float notches)
{
    // A notch is sent as a whole pinch of its own, which must not begin or end inside one that two
    // fingers are making.
    if (pair)
        return;
    OnPinchBegin(position, position);
    OnPinchMove(position, position, notches * Pixels(WheelNotchDistance));
    OnPinchEnd(position, position);
}

void Gestures::Update()
{
    for (auto& [index, finger] : fingers) {
        // A resting finger adds samples too, so one that stops for longer than the trail's span
        // before it lifts has no speed left for a swipe.
        finger.trail.Add(finger.position, Now());
        if (finger.position != finger.reported)
            ReportMove(finger);
        else
            ReportRest(finger);
        // Checked after the move, as a drag begun in this frame rules out a long press. Clearing
        // mayTap makes it fire once and keeps Lift from adding a tap.
        if (finger.mayTap && SecondsSince(finger.downAt) >= LongPressTime) {
            finger.mayTap = false;
            OnFingerLongPress(index, finger.position);
        }
    }
    if (pair)
        ReportPair();
}

void Gestures::ReportMove(Finger& finger)
{
    const Vec2 previous = std::exchange(finger.reported, finger.position);
    if (finger.motion != Motion::Moving) {
        EndMotion(finger);
        finger.motion = Motion::Moving;
        OnFingerMoveBegin(finger.index, previous);
    }
    // Set after EndMotion, which needs the old time to tell how long the finger rested.
    finger.movedAt = Now();
    OnFingerMove(finger.index, finger.position);
    ReportDrag(finger, finger.position - previous);
}

void Gestures::ReportDrag(Finger& finger, Vec2 delta)
{
    if (!finger.dragging) {
        if (glm::distance(finger.position, finger.start) < Pixels(DragDistance))
            return;
        finger.dragging = true;
        finger.mayTap = false;
        // The first delta reaches back to the start, so that all deltas add up to the whole way.
        // With a threshold of 16.2 pixels, a straight move of 10 sends nothing, and a further 10
        // sends a delta of 20.
        delta = finger.position - finger.start;
        OnFingerDragBegin(finger.index, finger.position, finger.start);
    }
    OnFingerDragMove(finger.index, finger.position, delta);
}

void Gestures::ReportRest(Finger& finger)
{
    const float rested = SecondsSince(finger.movedAt);
    // Short gaps between moves do not end a movement, and nothing is reported during them. A
    // finger that is not moving, such as one just pressed, counts as resting at once.
    if (finger.motion == Motion::Moving && rested < RestTime)
        return;
    if (finger.motion != Motion::Resting) {
        EndMotion(finger);
        finger.motion = Motion::Resting;
        OnFingerStationaryBegin(finger.index, finger.position);
    }
    OnFingerStationary(finger.index, finger.position, rested);
}

void Gestures::EndMotion(Finger& finger)
{
    const Motion ended = std::exchange(finger.motion, Motion::None);
    if (ended == Motion::Moving)
        OnFingerMoveEnd(finger.index, finger.position);
    else if (ended == Motion::Resting)
        OnFingerStationaryEnd(finger.index, finger.position, SecondsSince(finger.movedAt));
}

/// Closes everything that the finger began.
void Gestures::End(Finger& finger)
{
    if (finger.position != finger.reported)
        ReportMove(finger);
    EndMotion(finger);
    // The pair closes as soon as either of its fingers leaves, while both can still be looked up.
    if (pair && (pair->first == finger.index || pair->second == finger.index))
        EndPair();
    OnFingerUp(finger.index, finger.position, SecondsSince(finger.downAt));
    if (finger.dragging)
        OnFingerDragEnd(finger.index, finger.position);
}

void Gestures::RecognizeTap(const Finger& finger)
{
    // The time runs from the end of the first tap to the press of the second. Lifted at 10.0 and
    // pressed again at 10.3, it is a double tap however late the second lift, short of a long
    // press.
    const bool isSecond = lastTap && finger.downAt - lastTap->at <= DoubleTapTime &&
                          glm::distance(finger.position, lastTap->position) <= Pixels(DoubleTapDistance);
    // Forgotten after a double tap, so that a third quick tap counts as a first one again.
    lastTap = isSecond ? std::nullopt : std::optional(Tap{finger.position, Now()});
    OnFingerTap(finger.index, finger.position);
    if (isSecond)
        OnFingerDoubleTap(finger.index, finger.position);
}

void Gestures::RecognizeSwipe(const Finger& finger)
{
    const Vec2 way = finger.position - finger.start;
    const Vec2 velocity = finger.trail.Velocity();
    const float speed = glm::length(velocity);
    const std::optional<SwipeDirection> direction = DirectionOf(way);
    // The finger must still be leaving its start when it lifts; a flick back towards it is no
    // swipe.
    const bool goingOn = speed >= Pixels(SwipeSpeed) && glm::dot(velocity, way) > 0;
    if (direction && goingOn && glm::length(way) >= Pixels(SwipeDistance))
        OnFingerSwipe(finger.index, finger.start, *direction, speed);
}

void Gestures::BeginPair()
{
    Finger& first = fingers.begin()->second;
    Finger& second = fingers.rbegin()->second;
    // Nothing here clears paired when the pair ends, so the finger that stays down makes neither a
    // tap nor a swipe when it lifts later.
    first.paired = second.paired = true;
    first.mayTap = second.mayTap = false;
    const Vec2 span = second.position - first.position;
    pair = Pair{.first = first.index, .second = second.index, .pinchSpan = span, .turnSpan = span};
}

void Gestures::ReportPair()
{
    const Vec2 first = fingers.at(pair->first).position;
    const Vec2 second = fingers.at(pair->second).position;
    ReportPinch(first, second);
    ReportRotation(first, second);
}

void Gestures::ReportPinch(Vec2 first, Vec2 second)
{
    // Growth is measured from the last reported span, so a slow pinch adds up until it counts.
    // From 200 pixels with a threshold of 16.2, a span of 210 sends nothing and 220 sends a growth
    // of 20. After that any change is sent.
    const float growth = glm::distance(first, second) - glm::length(pair->pinchSpan);
    if (std::abs(growth) <= (pair->pinching ? 0 : Pixels(PinchDistance)))
        return;
    pair->pinchSpan = second - first;
    if (!std::exchange(pair->pinching, true))
        OnPinchBegin(first, second);
    OnPinchMove(first, second, growth);
}

void Gestures::ReportRotation(Vec2 first, Vec2 second)
{
    const float angle = AngleBetween(AngleOf(pair->turnSpan), AngleOf(second - first));
    if (std::abs(angle) <= (pair->rotating ? 0 : RotationAngle))
        return;
    pair->turnSpan = second - first;
    // Summing the steps lets the total pass a full turn, which the first and last spans alone
    // could not show.
    pair->turned += angle;
    if (!std::exchange(pair->rotating, true))
        OnRotationBegin(first, second);
    OnRotationMove(first, second, angle);
}

void Gestures::EndPair()
{
    // Takes in the final positions, which may themselves begin a pinch or rotation that is then
    // closed below.
    ReportPair();
    const Pair ended = *std::exchange(pair, std::nullopt);
    const Vec2 first = fingers.at(ended.first).position;
    const Vec2 second = fingers.at(ended.second).position;
    if (ended.pinching)
        OnPinchEnd(first, second);
    if (ended.rotating)
        OnRotationEnd(first, second, ended.turned);
}

} // namespace zelmo
