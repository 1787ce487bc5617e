#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Balloon;

/// Makes the colliders of its object something that a flying balloon can hit.
class BalloonCollisionData final : public Component {
public:
    static constexpr bool Copyable = true;

    bool popsBalloon = true;
    float balloonResilienceDecay = 10;

    Event<Balloon&> NotifyBalloonImpact;

    /// Reports the hit, and says by how much it weakens the balloon.
    float handleCollisionWithBalloon(Balloon& balloon)
    {
        NotifyBalloonImpact(balloon);
        return popsBalloon ? balloonResilienceDecay : 0;
    }
};

} // namespace zelmo
