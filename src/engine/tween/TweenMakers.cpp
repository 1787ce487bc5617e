/*
 * Turns a target and a goal into a tween that starts running at once. The helpers wrap a property
 * in a getter and a setter, a timeline calls these as time passes, and Launch hands that timeline
 * to the player and returns a handle that shares it. The getters and setters hold the object by
 * reference and rely on the timeline, which asks whether its target still lives before it moves. A
 * value tween reads its start only when it first shows, after the delay.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/backend/Timelines.h"
#include "engine/tween/backend/TweenPlayer.h"

#include <numbers>

namespace zelmo {
namespace {

TweenedProperty<Vec3> PositionOf(SceneObject& object)
{
    return {[&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }};
}

TweenedProperty<Vec3> LocalPositionOf(SceneObject& object)
{
    return {[&object] { return object.LocalPosition(); },
            [&object](Vec3 value) { object.SetLocalPosition(value); }};
}

TweenedProperty<Vec3> ScaleOf(SceneObject& object)
{
    return {[&object] { return object.Scale(); }, [&object](Vec3 value) { object.SetScale(value); }};
}

TweenedProperty<float> AngleOf(SceneObject& object)
{
    return {[&object] { return object.LocalAngle(); },
            [&object](float value) { object.SetLocalAngle(value); }};
}

// The setter reads the whole vector afresh at each write and replaces one axis, so a tween of x
// and another of y can run on one object without undoing each other.
TweenedProperty<float> AxisOf(const TweenedProperty<Vec3>& whole, float Vec3::*axis)
{
    const auto set = [whole, axis](float value) {
        Vec3 vector = whole.get();
        vector.*axis = value;
        whole.set(vector);
    };
    return {[get = whole.get, axis] { return get().*axis; }, set};
}

template <class Value>
std::shared_ptr<Timeline> Change(const Tracked& target, TweenedProperty<Value> property, Value end,
                                 float seconds)
{
    return std::make_shared<ValueTimeline<Value>>(target, std::move(property), end, seconds);
}

// Finishes the object's earlier disturbance of the same kind first. Two at once would each take
// the other's offset for a new resting value, and the property would drift. Other kinds play on,
// so a shake and a punch can overlap.
template <class Value>
std::shared_ptr<Timeline> Disturb(SceneObject& object, Timeline::Disturbs what,
                                  TweenedProperty<Value> property,
                                  typename OffsetTimeline<Value>::Offset offset, float seconds)
{
    for (const auto& earlier : TweenPlayer::Current().TimelinesOf(object))
        if (earlier->disturbs == what)
            earlier->Finish();
    auto timeline =
        std::make_shared<OffsetTimeline<Value>>(object, std::move(property), std::move(offset), seconds);
    timeline->disturbs = what;
    return timeline;
}

template <class Value>
auto PunchBy(Value amount)
{
    return [amount](float progress) { return amount * Eased(Ease::Punch, progress); };
}

/// Looks random, but takes no number from the game's sequence.
Vec3 Tremor(float seconds)
{
    // Whole swings repeat the pattern each second, and unequal counts keep the axes out of step.
    // At 0.25 seconds the sines are about (1, 1, -1).
    const Vec3 swingsPerSecond(13, 17, 11);
    return glm::sin(swingsPerSecond * (seconds * 2 * std::numbers::pi_v<float>));
}

float LengthOf(const std::vector<Vec3>& points)
{
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += glm::distance(points[index - 1], points[index]);
    return length;
}

// Uses up the distance leg by leg: along x = 0, 3, 10 a distance of 5 leaves 2 after the first leg
// and stops 2/7 into the second, at 5. Needs at least one point, which it returns past the end.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance)
{
    for (std::size_t index = 1; index < points.size(); ++index) {
        const float leg = glm::distance(points[index - 1], points[index]);
        // Two equal points in a row make a leg of zero, which must not divide.
        if (leg > 0 && distance < leg)
            return Lerp(points[index - 1], points[index], distance / leg);
        distance -= leg;
    }
    return points.back();
}

} // namespace

Tween Tween::Move(SceneObject& object, Vec3 position, float seconds)
{
    return Launch(Change(object, PositionOf(object), position, seconds));
}

Tween Tween::MoveBy(SceneObject& object, Vec3 offset, float seconds)
{
    return Move(object, offset, seconds).Relative();
}

Tween Tween::MoveX(SceneObject& object, float x, float seconds)
{
    return Launch(Change(object, AxisOf(PositionOf(object), &Vec3::x), x, seconds));
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 position, float seconds)
{
    return Launch(Change(object, LocalPositionOf(object), position, seconds));
}

Tween Tween::MoveLocalBy(SceneObject& object, Vec3 offset, float seconds)
{
    return MoveLocal(object, offset, seconds).Relative();
}

Tween Tween::MoveLocalX(SceneObject& object, float x, float seconds)
{
    return Launch(Change(object, AxisOf(LocalPositionOf(object), &Vec3::x), x, seconds));
}

Tween Tween::MoveLocalY(SceneObject& object, float y, float seconds)
{
    return Launch(Change(object, AxisOf(LocalPositionOf(object), &Vec3::y), y, seconds));
}

Tween Tween::Path(SceneObject& object, std::vector<Vec3> points, float seconds)
{
    if (points.empty())
        return {};
    const float length = LengthOf(points);
    auto place = [&object, length, points = std::move(points)](float share) {
        // The last point is set exactly, as rounding in the summed legs could miss it.
        object.SetPosition(share == 1 ? points.back() : PointAlong(points, share * length));
    };
    // Linear replaces the ease-out of value tweens, so the speed is steady over long and short
    // legs.
    return Between(object, 0, 1, seconds, std::move(place)).With(Ease::Linear);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float seconds)
{
    return Launch(Change(object, ScaleOf(object), scale, seconds));
}

Tween Tween::Scale(SceneObject& object, float uniform, float seconds)
{
    return Scale(object, Vec3(uniform), seconds);
}

Tween Tween::Rotate(SceneObject& object, float degrees, float seconds)
{
    return Launch(std::make_shared<AngleTimeline>(object, AngleOf(object), degrees, seconds));
}

// Being relative, it turns by the full amount instead of the shorter way round: 720 makes two
// turns.
Tween Tween::RotateBy(SceneObject& object, float degrees, float seconds)
{
    return Rotate(object, degrees, seconds).Relative();
}

Tween Tween::PunchScale(SceneObject& object, Vec3 amount, float seconds)
{
    return Launch(Disturb(object, Timeline::Disturbs::Scale, ScaleOf(object), PunchBy(amount), seconds));
}

Tween Tween::PunchAngle(SceneObject& object, float degrees, float seconds)
{
    return Launch(Disturb(object, Timeline::Disturbs::Angle, AngleOf(object), PunchBy(degrees), seconds));
}

Tween Tween::Shake(SceneObject& object, Vec3 strength, float seconds)
{
    // Progress times seconds is the time played, so the swings keep their speed whatever the
    // length. The last factor fades them out: strength 2 over 0.5 seconds gives (1, 1, -1)
    // halfway.
    const auto offset = [=](float progress) {
        return strength * Tremor(progress * seconds) * (1 - progress);
    };
    return Launch(Disturb(object, Timeline::Disturbs::Position, LocalPositionOf(object), offset, seconds));
}

Tween Tween::Between(const Tracked& target, float start, float end, float seconds,
                     std::function<void(float)> set)
{
    return Launch(Change<float>(target, {[start] { return start; }, std::move(set)}, end, seconds));
}

// The member is held by reference and must live as long as the target.
Tween Tween::Angle(const Tracked& target, float& member, float degrees, float seconds)
{
    TweenedProperty<float> property{[&member] { return member; }, [&member](float value) { member = value; }};
    return Launch(std::make_shared<AngleTimeline>(target, std::move(property), degrees, seconds));
}

// Its length is zero until parts are inserted. Without a delay it would end at its first advance,
// so they go in before that.
Tween Tween::Sequence(const Tracked& target)
{
    return Launch(std::make_shared<SequenceTimeline>(target));
}

template <class Value>
Tween Tween::OfProperty(const Tracked& target, std::function<Value()> get, std::function<void(Value)> set,
                        Value end, float seconds)
{
    return Launch(Change<Value>(target, {std::move(get), std::move(set)}, end, seconds));
}

// The template's body is in this file, so a type has to be instantiated here to be usable
// elsewhere.
template Tween Tween::OfProperty(const Tracked&, std::function<float()>, std::function<void(float)>, float,
                                 float);
template Tween Tween::OfProperty(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                 float);
template Tween Tween::OfProperty(const Tracked&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                 float);
template Tween Tween::OfProperty(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color,
                                 float);

Tween Tween::Launch(std::shared_ptr<Timeline> timeline)
{
    TweenPlayer::Current().Add(timeline);
    return Tween(std::move(timeline));
}

} // namespace zelmo
