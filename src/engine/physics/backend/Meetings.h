#pragma once

#include "engine/physics/backend/Presence.h"

namespace zelmo::physics {

/// Where and how two solid colliders touch, as the first of them sees it.
struct Touch {
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};

    Touch Mirrored() const { return {point, -normal, -relativeVelocity}; }
};

/// Collects who meets whom during a step, and turns the difference from the last step into hooks.
class Meetings {
public:
    void AddOverlap(Presence& first, Presence& second);
    void AddContact(Presence& first, Presence& second, const Touch& touch);

    /// Calls the hooks, pair by pair in the order in which the colliders were switched on. The hooks may add
    /// to `colliders`.
    void Report(const std::vector<std::unique_ptr<Presence>>& colliders);

private:
    enum class Stage { Enter, Stay, Exit };

    void ReportChanges(Presence& keeper);
    void Report(Presence& keeper, const Meeting& meeting, Stage stage);

    std::vector<Touch> contacts;
};

} // namespace zelmo::physics
