#pragma once

#include "engine/physics/backend/Motion.h"
#include "engine/physics/backend/OverlapFinder.h"
#include "engine/physics/backend/Solver.h"

#include <unordered_map>

namespace zelmo::physics {

/// The bodies and colliders that are switched on, and the order of work in a step. Those that are switched
/// off are only marked, since a hook may do that in the middle of a step; the next step clears them away.
class World {
public:
    Presence& Add(Collider& collider);
    Motion& Add(Body& body);
    void Remove(Motion& motion);

    void Step(Vec3 gravity);
    void Show(float fraction);
    std::vector<Hit> Cast(const Sweep& sweep, std::uint32_t layers) const;

private:
    void ClearAwayGone();
    Motion* MotionOf(const SceneObject& object) const;
    void Read(Presence& collider);
    void HandToSolver(Presence& collider);
    static void FollowSolver(Presence& collider);

    Meetings meetings;
    Solver solver{meetings};
    OverlapFinder overlapFinder;

    std::vector<std::unique_ptr<Presence>> colliders; ///< in the order switched on
    std::vector<std::unique_ptr<Motion>> motions;
    std::unordered_map<const SceneObject*, Motion*> motionByObject;
    std::vector<Presence*> obstacles; ///< the solid colliders that no dynamic body carries in this step
    std::uint64_t nextSerial = 0;
};

} // namespace zelmo::physics
