#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/backend/Presence.h"

namespace zelmo::physics {

/// A place in the world and an angle in degrees.
struct Pose {
    Vec3 position{0};
    float angle = 0;
};

/// A `Body` while it is switched on: its last two solved poses, and its way through one step.
class Motion {
public:
    explicit Motion(Body& body) : body(body), object(body.Object()) {}

    Body& body;
    SceneObject& object;
    bool gone = false;             ///< switched off; the body may no longer exist
    std::vector<Presence*> solids; ///< the solid colliders that it carries in this step

    /// With whatever has been written to the object since it was last shown.
    Pose SolvedPose() const;
    /// Puts the object at that fraction of the way through the last step.
    void Show(float fraction);

    /// Applies gravity, forces and drag, and hands the body to the solver.
    void Prepare(btDiscreteDynamicsWorld& world, Vec3 gravity);
    /// Takes over the solver's result, and puts the object there.
    void Conclude(std::span<Presence* const> obstacles);
    Vec3 Travel() const { return solved.position - previous.position; }

private:
    void AdoptWrites();
    void Place(Pose pose);
    float Mass() const;
    float Inertia() const;
    void Accelerate(Vec3 gravity);
    void Constrain();
    void HandOver();
    float ClearShare(Vec3 travel, std::span<Presence* const> obstacles) const;

    Pose previous;
    Pose solved;
    bool simulated = false; ///< the poses are the solver's; otherwise the object is the authority
    Pose shownLocal;
    Vec3 shownPosition{0};

    Vec3 centre{0}; ///< of mass, at the start of the step
    std::unique_ptr<Solid> solid;
};

} // namespace zelmo::physics
