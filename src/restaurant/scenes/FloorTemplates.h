#pragma once

#include "engine/scene/Template.h"
#include "restaurant/scenes/Decor.h"

namespace zelmo {
class Station;
}

namespace zelmo::tepanyo {

/// The drawing order of the floor, from the back to the front. A served dish comes after the seats, a carried
/// one after the waiter, and a chef after his station.
namespace depth {
inline constexpr Depth Customer{sorting::Game, 0};
inline constexpr Depth Counter{sorting::Game, 1};
inline constexpr Depth Seat{sorting::Game, 2};
inline constexpr Depth Sink{sorting::Game, 5};
inline constexpr Depth Waiter{sorting::Game, 6};
inline constexpr Depth Station{sorting::Game, 10};
} // namespace depth

Template CustomerTemplate();

void AddCounter(Scene& scene);

/// Gives the object a tap area.
void AddTapArea(SceneObject& object, const Rect& area);

/// A complete station, as a child that is named after its emotion.
Station& AddStation(SceneObject& parent, Emotion emotion, Depth depth);

} // namespace zelmo::tepanyo
