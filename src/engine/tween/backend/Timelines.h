#pragma once

#include "engine/scene/Math.h"
#include "engine/tween/backend/Timeline.h"

namespace zelmo {

/// How a tween reads and writes what it changes.
template <class Value>
struct TweenedProperty {
    std::function<Value()> get;
    std::function<void(Value)> set;
};

/// Takes a property from the value that it has when the delay is over to another.
template <class Value>
class ValueTimeline : public Timeline {
public:
    ValueTimeline(const Tracked& target, TweenedProperty<Value> property, Value end, float seconds)
        : Timeline(target, seconds), property(std::move(property)), end(end)
    {
        ease = Ease::OutQuad;
    }

    void MakeRelative() override { relative = true; }

    void SwapEnds() override
    {
        ReadStart();
        std::swap(*start, end);
        property.set(*start);
    }

protected:
    virtual Value Blend(Value from, Value to, float progress) const { return Lerp(from, to, progress); }

    bool relative = false;

private:
    static Value Sum(Value first, Value second)
    {
        if constexpr (std::is_same_v<Value, Color>)
            return {first.r + second.r, first.g + second.g, first.b + second.b, first.a + second.a};
        else
            return first + second;
    }

    void ReadStart()
    {
        if (start)
            return;
        start = property.get();
        if (relative)
            end = Sum(*start, end);
    }

    void Show(float progress, bool) override
    {
        ReadStart();
        property.set(progress == 1 ? end : Blend(*start, end, progress));
    }

    TweenedProperty<Value> property;
    std::optional<Value> start;
    Value end;
};

/// Turns the shorter way round, unless it was given an amount to turn by.
class AngleTimeline final : public ValueTimeline<float> {
public:
    using ValueTimeline::ValueTimeline;

private:
    float Blend(float from, float to, float progress) const override
    {
        return from + (relative ? to - from : AngleBetween(from, to)) * progress;
    }
};

/// Adds an offset to a property's resting value. Whatever else is written meanwhile is the new resting value.
template <class Value>
class OffsetTimeline final : public Timeline {
public:
    using Offset = std::function<Value(float progress)>;

    OffsetTimeline(const Tracked& target, TweenedProperty<Value> property, Offset offset, float seconds)
        : Timeline(target, seconds), property(std::move(property)), offset(std::move(offset))
    {
    }

private:
    void Show(float progress, bool) override
    {
        if (const Value present = property.get(); present != written)
            rest = present;
        written = rest + offset(progress);
        property.set(*written);
    }

    TweenedProperty<Value> property;
    Offset offset;
    Value rest{0};
    std::optional<Value> written;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Tracked& target) : Timeline(target, 0) {}

    float Length() const { return passSeconds; }
    void Lengthen(float seconds) { passSeconds += std::max(seconds, 0.0F); }
    void Insert(float atSeconds, std::shared_ptr<Timeline> part);

private:
    struct Entry {
        float start;
        std::shared_ptr<Timeline> part;
    };

    void Show(float progress, bool playing) override;
    void ShowStart() override { ShowMoment(-1, false); }
    void ShowMoment(double time, bool playing);

    std::vector<Entry> entries; ///< by start
    double shownTime = -1;
};

} // namespace zelmo
