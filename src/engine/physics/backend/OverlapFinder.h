#pragma once

#include "engine/physics/backend/Meetings.h"
#include "engine/physics/backend/SweepSpan.h"

namespace zelmo::physics {

/// Finds what overlaps the triggers, by sweeping over the colliders from left to right. Triggers are kept out
/// of Bullet, which would work out a contact for each of the thousands of pairs in a pool of water.
class OverlapFinder {
public:
    void Find(const std::vector<std::unique_ptr<Presence>>& colliders, Meetings& meetings);

private:
    /// What the sweep needs of a collider, packed close.
    struct Entry : SweepSpan {
        std::uint32_t layerBit;
        std::uint32_t layersMet;
        Presence* collider;
    };

    void Collect(const std::vector<std::unique_ptr<Presence>>& colliders);
    void TestAgainst(const Entry& entry, std::span<const Entry> further, Meetings& meetings);

    std::vector<Entry> triggers; ///< by their left ends
    std::vector<Entry> solids;   ///< likewise
    std::vector<Presence*> candidates;
};

} // namespace zelmo::physics
