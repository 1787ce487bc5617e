#pragma once

#include "engine/physics/backend/Meetings.h"

namespace zelmo::physics {

/// Bullet's world, which keeps the `Solid`s apart. It applies no forces of its own.
class Solver {
public:
    /// It adds the contacts that it finds to `meetings`.
    explicit Solver(Meetings& meetings);
    ~Solver();

    btDiscreteDynamicsWorld& Bullet();
    void Step(Vec3 gravity);

private:
    struct Machinery;

    std::unique_ptr<Machinery> machinery;
};

} // namespace zelmo::physics
