#pragma once

#include "engine/scene/Component.h"

#include <set>

namespace zelmo {

class Droplet;

/// An offer of water. Every subscriber is asked, also after one has accepted.
class WaterVote {
public:
    template <class Owner, class Method>
    void Add(Owner& owner, Method accepts)
    {
        ballot.Add(owner, [&owner, accepts](int waterAmount, Droplet& droplet, bool& accepted) {
            accepted = std::invoke(accepts, owner, waterAmount, droplet) || accepted;
        });
    }

    void Remove(const Tracked& owner) { ballot.Remove(owner); }

    /// Whether anybody took it.
    bool operator()(int waterAmount, Droplet& droplet) const
    {
        bool accepted = false;
        ballot(waterAmount, droplet, accepted);
        return accepted;
    }

private:
    Event<int, Droplet&, bool&> ballot;
};

/// Takes in the droplets that enter its object's colliders, if a subscriber wants the water.
class WaterAbsorber final : public Component {
public:
    int waterLimiterSize = -1;         ///< droplets that it takes in one go; negative for no limit
    int waterLimiterDecayAmount = 1;   ///< room that it regains in each period
    float waterLimiterDecayPeriod = 1; ///< seconds

    WaterVote OnAbsorbWater;

    void checkDropletAbsorb(Droplet& droplet);
    void OnDropletDestroyed(Droplet& droplet);
    bool absorbedBalloon(int balloonID) const { return balloonsAbsorbed.contains(balloonID); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsLimited() const { return waterLimiterSize >= 0; }
    Routine Decay();

    std::set<int> balloonsAbsorbed;
    std::vector<Ref<Droplet>> triggeringDroplets; ///< once for each pair of overlapping colliders
    int waterLimiter = 0;
    RoutineHandle decay;
};

} // namespace zelmo
