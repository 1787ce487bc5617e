#pragma once

#include "engine/input/FingerTrail.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/scene/Module.h"

#include <map>
#include <optional>

namespace zelmo {

enum class SwipeDirection { Right, Left, Up, Down };

/// Recognizes gestures in the fingers that the UI did not swallow. The first argument of a finger event is
/// the finger's index. Positions are picture pixels from the bottom left, times real seconds, speeds pixels
/// a second and angles degrees anticlockwise.
///
/// When a finger is lifted, its move or rest ends first, then comes `OnFingerUp`, and after it the end of
/// its drag and its swipe or tap. The second tap of a double tap is a tap too.
class Gestures final : public Module<Gestures> {
public:
    Event<int, Vec2> OnFingerDown;
    Event<int, Vec2, float> OnFingerUp; ///< with the time held down
    Event<int, Vec2> OnFingerStationaryBegin;
    Event<int, Vec2, float> OnFingerStationary;    ///< every frame, with the time at rest
    Event<int, Vec2, float> OnFingerStationaryEnd; ///< with the time at rest
    Event<int, Vec2> OnFingerMoveBegin;
    Event<int, Vec2> OnFingerMove; ///< at most once a frame
    Event<int, Vec2> OnFingerMoveEnd;
    Event<int, Vec2> OnFingerLongPress;
    Event<int, Vec2> OnFingerTap;
    Event<int, Vec2> OnFingerDoubleTap;
    Event<int, Vec2, SwipeDirection, float> OnFingerSwipe; ///< start position, direction, speed
    Event<int, Vec2, Vec2> OnFingerDragBegin;              ///< position, start position
    Event<int, Vec2, Vec2> OnFingerDragMove; ///< position, delta; the deltas add up to the whole way
    Event<int, Vec2> OnFingerDragEnd;
    Event<Vec2, Vec2> OnPinchBegin;
    Event<Vec2, Vec2, float> OnPinchMove; ///< with the pixels by which the fingers' gap grew
    Event<Vec2, Vec2> OnPinchEnd;
    Event<Vec2, Vec2> OnRotationBegin;
    Event<Vec2, Vec2, float> OnRotationMove; ///< with the angle turned since the last event
    Event<Vec2, Vec2, float> OnRotationEnd;  ///< with the whole angle

    /// These are fed by `Input`, which calls `Update` once a frame after the others.
    void Press(int finger, Vec2 position);
    void Move(int finger, Vec2 position);
    void Lift(int finger);
    void Cancel(int finger);
    void Wheel(Vec2 position, float notches);
    void Update();

private:
    enum class Motion { None, Resting, Moving };

    struct Finger {
        int index = 0;
        Vec2 start{};
        Vec2 position{};
        Vec2 reported{}; ///< the position that the last move event gave
        double downAt = 0;
        double movedAt = 0;
        Motion motion = Motion::None;
        bool dragging = false;
        bool mayTap = true; ///< until it drags, rests long or becomes one of a pair
        bool paired = false;
        FingerTrail trail;
    };

    struct Tap {
        Vec2 position{};
        double at = 0;
    };

    /// Two fingers that are down together.
    struct Pair {
        int first = 0;
        int second = 0;
        Vec2 pinchSpan{}; ///< from the first to the second finger, when last reported
        Vec2 turnSpan{};
        float turned = 0;
        bool pinching = false;
        bool rotating = false;
    };

    void ReportMove(Finger& finger);
    void ReportDrag(Finger& finger, Vec2 delta);
    void ReportRest(Finger& finger);
    void EndMotion(Finger& finger);
    void End(Finger& finger);
    void RecognizeTap(const Finger& finger);
    void RecognizeSwipe(const Finger& finger);
    void BeginPair();
    void ReportPinch(Vec2 first, Vec2 second);
    void ReportRotation(Vec2 first, Vec2 second);
    void ReportPair();
    void EndPair();

    std::map<int, Finger> fingers;
    std::optional<Pair> pair;
    std::optional<Tap> lastTap;
};

} // namespace zelmo
