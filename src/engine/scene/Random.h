#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Module.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace zelmo {

/// A sequence of numbers that is the same on every platform for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// From 0 up to but not including 1.
    float Value();
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    /// From `min` up to but not including `limit`; `min` when that leaves nothing.
    int Integer(int min, int limit);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The one source of chance for the games' rules. Decoration uses a `RandomStream` of its own, so that what
/// is drawn never changes what is played.
class Random : public Module<Random> {
public:
    static float Value() { return Current().stream.Value(); }
    static float Range(float min, float max) { return Current().stream.Range(min, max); }
    /// From `min` up to but not including `limit`.
    static int Integer(int min, int limit) { return Current().stream.Integer(min, limit); }
    static Vec2 InsideUnitCircle() { return Current().stream.InsideUnitCircle(); }

    /// One element of a list that is not empty.
    template <class List>
    static auto& Pick(List& list)
    {
        return list[Integer(0, static_cast<int>(std::size(list)))];
    }

    explicit Random(std::uint64_t seed) : stream(seed) {}

private:
    RandomStream stream;
};

} // namespace zelmo
