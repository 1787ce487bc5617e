#pragma once

/// Where things stand in the restaurant, in world units from the middle of the view. The level and the
/// tutorial share it, and tools/art/restaurant/room.py paints the room to match.

#include "engine/scene/Math.h"
#include "restaurant/Emotion.h"

namespace zelmo::tepanyo::plan {

inline constexpr Vec2 ViewSize{12.8F, 7.2F};

inline constexpr int SeatCount = 6;
inline constexpr Vec2 CounterTop{0, 1.17F};
inline constexpr Vec2 SinkPlace{5.75F, -0.6F};
inline constexpr Vec2 WaiterHome{0, -1.4F};
inline constexpr Vec2 SinkApproach{4.1F, -1.4F};
inline constexpr Vec2 SinkStand{4.6F, -1.4F};

inline constexpr Vec2 LevelDisplayPlace{-5.55F, 3.3F};
inline constexpr Vec2 ServiceMeterPlace{0, 3.3F};
inline constexpr Vec2 TimerPlace{5.75F, 3.3F};

/// From a customer, before any scaling.
inline constexpr Vec2 MeterOffset{0, -1.35F};
inline constexpr Vec2 OrderCardOffset{0, -0.537F};

/// From a station.
inline constexpr Vec2 DishOffset{0, 0.27F};
inline constexpr Vec2 LabelOffset{0, -0.8F};
inline constexpr Vec2 LabelSize{1.2F, 0.34F};
inline constexpr Vec2 CounterOffset{0.48F, -0.3F};

/// From the waiter's feet to a dish in the hand on the right of the picture.
inline constexpr Vec2 HandOffset{0.62F, 1.0F};

/// The tap areas, from their objects. No two of them overlap.
inline constexpr Rect CustomerArea{{-0.6F, -0.99F}, {0.6F, 0.23F}};
inline constexpr Rect DishArea{{-0.7F, -0.26F}, {0.7F, 0.42F}};
inline constexpr Rect StationArea{{-0.76F, -1.05F}, {0.76F, 0}};
inline constexpr Rect SinkArea{{-0.7F, -0.9F}, {0.65F, 0.65F}};

/// Where the dish of a seat stands. Seats count from 1, on the left.
constexpr Vec2 SeatPlace(int number)
{
    return {-4.75F + 1.9F * static_cast<float>(number - 1), 0.9F};
}

constexpr Vec2 SeatStand(int number)
{
    return {SeatPlace(number).x, -1.1F};
}

/// The middle of the near edge of its griddle. The any-mood station is the first from the left.
constexpr Vec2 StationPlace(Emotion emotion)
{
    const int index = emotion == Emotion::MAX ? 0 : static_cast<int>(emotion) + 1;
    return {-5.46F + 1.56F * static_cast<float>(index), -2.55F};
}

/// Beside the chef, towards the middle of the room.
constexpr Vec2 StationStand(Emotion emotion)
{
    const float x = StationPlace(emotion).x;
    return {x < 0 ? x + 0.8F : x - 0.8F, -1.95F};
}

} // namespace zelmo::tepanyo::plan
