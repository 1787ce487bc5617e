#include "engine/physics/backend/World.h"

namespace zelmo::physics {

Presence& World::Add(Collider& collider)
{
    return *colliders.emplace_back(std::make_unique<Presence>(collider, nextSerial++));
}

Motion& World::Add(Body& body)
{
    Motion& motion = *motions.emplace_back(std::make_unique<Motion>(body));
    motionByObject[&motion.object] = &motion;
    return motion;
}

void World::Remove(Motion& motion)
{
    motion.gone = true;
    motionByObject.erase(&motion.object);
}

void World::Step(Vec3 gravity)
{
    ClearAwayGone();
    if (colliders.empty() && motions.empty())
        return;

    obstacles.clear();
    for (const auto& motion : motions)
        motion->solids.clear();
    for (const auto& collider : colliders) {
        Read(*collider);
        HandToSolver(*collider);
    }
    for (const auto& motion : motions)
        motion->Prepare(solver.Bullet(), gravity);

    solver.Step(gravity);

    for (const auto& motion : motions)
        motion->Conclude(obstacles);
    for (const auto& collider : colliders)
        FollowSolver(*collider);
    overlapFinder.Find(colliders, meetings);
    meetings.Report(colliders);
}

void World::Show(float fraction)
{
    for (const auto& motion : motions)
        if (!motion->gone)
            motion->Show(fraction);
}

std::vector<Hit> World::Cast(const Sweep& sweep, std::uint32_t layers) const
{
    std::vector<Hit> hits;
    for (const auto& present : colliders) {
        if (present->gone || (LayerBit(present->object.layer) & layers) == 0)
            continue;
        if (auto hit = present->collider.WorldShape().Cast(sweep); hit && !present->collider.IsDoomed())
            hits.push_back({present->collider, hit->point, hit->distance});
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

void World::ClearAwayGone()
{
    const auto isGone = [](const auto& entry) { return entry->gone; };
    std::erase_if(motions, isGone);
    if (std::ranges::none_of(colliders, isGone))
        return;
    for (const auto& collider : colliders)
        std::erase_if(collider->lastMeetings, [](const Meeting& meeting) { return meeting.other->gone; });
    std::erase_if(colliders, isGone);
}

Motion* World::MotionOf(const SceneObject& object) const
{
    if (const auto found = motionByObject.find(&object); found != motionByObject.end())
        return found->second;
    return object.Parent() ? MotionOf(*object.Parent()) : nullptr;
}

void World::Read(Presence& collider)
{
    Motion* motion = MotionOf(collider.object);
    collider.isTrigger = collider.collider.isTrigger;
    collider.layerBit = LayerBit(collider.object.layer);
    collider.layersMet = Physics::LayersMetBy(collider.object.layer);
    collider.owner = motion ? &motion->object : &collider.object;
    collider.hearsStay = collider.object.Hooks().stay || collider.owner->Hooks().stay;
    collider.mover = motion && !motion->body.kinematic ? motion : nullptr;
    if (collider.isTrigger)
        return;
    collider.ReadShape();
    if (collider.shape.kind >= Shape::Kind::Mesh)
        collider.mover = nullptr;
}

void World::HandToSolver(Presence& collider)
{
    const bool isSolid = !collider.isTrigger && collider.shape.kind != Shape::Kind::Nothing;
    if (!isSolid || collider.mover) {
        collider.obstacle.reset();
        if (isSolid)
            collider.mover->solids.push_back(&collider);
        return;
    }
    if (!collider.obstacle)
        collider.obstacle = std::make_unique<Solid>(solver.Bullet(), Solid::Kind::Obstacle);
    obstacles.push_back(&collider);
    collider.obstacle->Fit(std::span(obstacles).last(1), collider.shape.centre, collider.shape.axis);
}

void World::FollowSolver(Presence& collider)
{
    collider.travel = collider.mover ? collider.mover->Travel() : Vec3(0);
    if (collider.isTrigger || collider.mover)
        collider.ReadShape();
}

} // namespace zelmo::physics
