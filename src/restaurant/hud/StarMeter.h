#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace zelmo {

/// Shows 0 to 5 stars by cutting off the strip of five on its object.
class StarMeter : public Component {
public:
    static constexpr float MostStars = 5;
    /// Points of a customer's patience.
    static constexpr float PointsPerStar = 5;

    void displayStars(float stars) { Get<SpriteRenderer>()->clipBoundary = Clamp01(stars / MostStars); }
};

/// The same meter, for a scene to drive by itself.
class StarMeterAnimator final : public StarMeter {};

} // namespace zelmo
