#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace zelmo {

class SceneObject;
class Timeline;

template <class Value>
concept Tweenable = std::same_as<Value, float> || std::same_as<Value, Vec2> || std::same_as<Value, Vec3> ||
    std::same_as<Value, Color>;

/// A handle to a value that changes over time. A tween plays by itself from the frame in which it is made,
/// whether or not the handle is kept, and ends when its target is destroyed:
///
///     Tween::Scale(tile, 1, 0.5F).With(Ease::OutBack).Delay(0.2F).OnComplete(*this, &Tile::Landed);
///     co_await Tween::MoveLocal(claw, rest, 0.15F);
///
/// It reads its starting value when its delay is over. One that lasts 0 seconds or less ends in its first
/// frame, even while time stands still. A completed tween can still be sought, reversed and restarted. An
/// empty handle, or that of a killed tween, does nothing and counts as done.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween MoveBy(SceneObject& object, Vec3 offset, float seconds);
    static Tween MoveX(SceneObject& object, float x, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
    static Tween MoveLocalBy(SceneObject& object, Vec3 offset, float seconds);
    static Tween MoveLocalX(SceneObject& object, float x, float seconds);
    static Tween MoveLocalY(SceneObject& object, float y, float seconds);
    /// From the first world point to the last in straight lines, at constant speed unless given an ease.
    static Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds);

    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);
    static Tween Scale(SceneObject& object, float uniform, float seconds);
    /// To a local angle, the shorter way round.
    static Tween Rotate(SceneObject& object, float degrees, float seconds);
    /// By any amount, whole turns included.
    static Tween RotateBy(SceneObject& object, float degrees, float seconds);

    /// These spring out by the amount and ring back. A new one first ends the object's last of its kind.
    static Tween PunchScale(SceneObject& object, Vec3 amount, float seconds);
    static Tween PunchAngle(SceneObject& object, float degrees, float seconds);
    /// Trembles about its local place, at most so far along each axis, and dies down.
    static Tween Shake(SceneObject& object, Vec3 strength, float seconds);

    /// A member of the target: `Tween::To(camera, camera.size, 12, 0.5F)`.
    template <Tweenable Value>
    static Tween To(const Tracked& target, Value& member, std::type_identity_t<Value> end, float seconds)
    {
        return To(
            target, [&member] { return member; }, [&member](Value value) { member = value; }, end, seconds);
    }

    /// Whatever a getter and a setter stand for. Neither is called once the target is gone.
    template <std::invocable Getter, class Setter,
              Tweenable Value = std::decay_t<std::invoke_result_t<Getter>>>
    static Tween To(const Tracked& target, Getter get, Setter set, std::type_identity_t<Value> end,
                    float seconds)
    {
        return OfProperty<Value>(target, std::move(get), std::move(set), end, seconds);
    }

    /// Hands the setter the numbers from one to the other.
    static Tween Between(const Tracked& target, float start, float end, float seconds,
                         std::function<void(float)> set);
    /// A member of the target that holds degrees, the shorter way round.
    static Tween Angle(const Tracked& target, float& member, float degrees, float seconds);

    /// The `color` of a renderer or widget.
    template <class Coloured>
    static Tween Tint(Coloured& target, Color color, float seconds)
    {
        return To(target, target.color, color, seconds);
    }

    template <class Coloured>
    static Tween Fade(Coloured& target, float alpha, float seconds)
    {
        return To(target, target.color.a, alpha, seconds);
    }

    /// An empty timeline to fill with the calls below. It plays the tweens that it is given, on its own
    /// clock, so give each its options first.
    static Tween Sequence(const Tracked& target);
    Tween Append(const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(std::function<void()> action) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween InsertCall(float atSeconds, std::function<void()> action) const;

    /// Without it a value eases by `OutQuad`, and a path or sequence is linear.
    Tween With(Ease ease) const;
    Tween Delay(float seconds) const;
    /// The given value is an offset from the starting value. Call it before `From`.
    Tween Relative() const;
    /// Runs from the given value to the present one, and applies the given one at once.
    Tween From() const;
    /// Plays so many times in all.
    Tween Loops(int count = Forever) const;
    /// As `Loops`, but every second pass runs backwards.
    Tween Yoyo(int count = Forever) const;
    /// Ignores the time scale.
    Tween RealTime() const;

    /// Calls a method of `owner`, or any callable, on reaching the end, if `owner` is still there.
    template <class Owner, class Handler>
    Tween OnComplete(Owner& owner, Handler handler) const
    {
        if (Event<>* completed = Completed())
            completed->Add(owner, std::move(handler));
        return *this;
    }

    /// For actions that use nothing which may go before the target does.
    Tween OnComplete(std::function<void()> action) const;
    /// After each change of the value.
    Tween OnUpdate(std::function<void()> action) const;

    Tween Pause() const;
    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    /// Plays back to the start and rests there, without completing.
    void PlayBackward() const;
    /// Plays the other way from where it is.
    void Reverse() const;
    void Restart() const;
    /// Shows the moment so long after the delay. Nothing completes and no call of a sequence is made.
    void Seek(float seconds) const;
    /// Ends it where it stands.
    void Kill() const;
    /// Ends it at its end value, and completes it if it had not yet.
    void Finish() const;

    /// Of an object, these take the tweens of the object itself and not those of its components.
    static void KillAll(const Tracked& target);

    /// It has some way to go, though it may be paused.
    bool IsActive() const;
    bool IsDone() const { return !IsActive(); }
    bool IsPlaying() const;
    /// Of all passes, without the delay.
    float Duration() const;
    float Elapsed() const;

    /// Waits until it is done.
    Wait operator co_await() const;

private:
    explicit Tween(std::shared_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

    template <class Value>
    static Tween OfProperty(const Tracked& target, std::function<Value()> get, std::function<void(Value)> set,
                            Value end, float seconds);
    static Tween Launch(std::shared_ptr<Timeline> timeline);

    /// Null when the handle is empty or the tween has been killed. A copy, because a callback may assign
    /// to this handle.
    std::shared_ptr<Timeline> Live() const;
    Event<>* Completed() const;

    std::shared_ptr<Timeline> timeline;
};

} // namespace zelmo
