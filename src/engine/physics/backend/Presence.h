#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/backend/Shape.h"
#include "engine/physics/backend/Solid.h"

namespace zelmo::physics {

class Motion;

inline unsigned LayerIndex(int layer)
{
    return static_cast<unsigned>(layer) % Physics::LayerCount;
}

inline std::uint32_t LayerBit(int layer)
{
    return 1U << LayerIndex(layer);
}

/// That a collider touched or overlapped another during one step.
struct Meeting {
    static constexpr int Overlap = -1;

    Presence* other;
    std::uint64_t order; ///< by the other's serial; an overlap and a contact with the same collider differ
    int contact;         ///< its place among the step's contacts, or `Overlap`
};

/// A collider's stay in the world, from being switched on to being switched off. Its settings are read into
/// here once a step, so that they can be plain fields.
struct Presence {
    Presence(Collider& collider, std::uint64_t serial)
        : collider(collider), object(collider.Object()), serial(serial)
    {
    }

    void ReadShape()
    {
        shape = collider.WorldShape();
        bounds = shape.Bounds();
    }

    bool MayMeet(const Presence& other) const
    {
        return (layersMet & other.layerBit) != 0 && owner != other.owner &&
               !Physics::IsIgnored(collider, other.collider);
    }

    Collider& collider;
    SceneObject& object;
    const std::uint64_t serial;
    bool gone = false; ///< switched off; the collider may no longer exist

    bool hearsStay = false; ///< a component of its object or its owner has such a hook
    bool isTrigger = false;
    std::uint32_t layerBit = 0;
    std::uint32_t layersMet = 0;
    SceneObject* owner = nullptr; ///< its body's object, or else its own
    Motion* mover = nullptr;      ///< of the dynamic body that carries it
    Shape shape;
    WorldBox bounds;
    Vec3 travel{0}; ///< how far the solver moved it in this step

    std::unique_ptr<Solid> obstacle; ///< while it is solid and no dynamic body carries it

    /// Of two colliders, the one that was switched on first keeps their meeting.
    std::vector<Meeting> meetings;
    std::vector<Meeting> lastMeetings;
};

} // namespace zelmo::physics
