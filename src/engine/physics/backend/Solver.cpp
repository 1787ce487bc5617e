#include "engine/physics/backend/Solver.h"

#include "engine/physics/backend/Broadphase.h"
#include "engine/physics/backend/BulletMath.h"
#include "engine/physics/backend/Motion.h"
#include "engine/scene/Time.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

namespace zelmo::physics {
namespace {

/// What lands slower than it would after falling for so many steps does not bounce, and so comes to rest.
constexpr float StepsOfFallWithoutBounce = 2;

Presence& ColliderOf(const btCollisionObject* object, int partIndex)
{
    return static_cast<const Solid*>(object->getUserPointer())->Part(partIndex);
}

Vec3 VelocityOf(const btCollisionObject* object)
{
    return FromBullet(btRigidBody::upcast(object)->getLinearVelocity());
}

bool CanMove(const Presence& collider)
{
    return collider.mover && !collider.mover->body.IsAsleep();
}

/// Looks over the contacts between finding and solving them. Bullet itself can filter, and mix materials,
/// only by whole bodies.
class ScreenedWorld final : public btDiscreteDynamicsWorld {
public:
    ScreenedWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase,
                  btCollisionConfiguration& configuration, Meetings& meetings)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, nullptr, &configuration), meetings(meetings)
    {
        getDispatchInfo().m_useContinuous = false;
    }

    void performDiscreteCollisionDetection() override
    {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int index = 0; index < getDispatcher()->getNumManifolds(); ++index)
            if (auto& manifold = *getDispatcher()->getManifoldByIndexInternal(index);
                manifold.getNumContacts() > 0)
                Screen(manifold);
    }

private:
    // Bullet's guesses at where the bodies will be are not needed: `Motion` stops the fast ones.
    void predictUnconstraintMotion(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}

    /// A manifold holds the points of one pair of colliders.
    void Screen(btPersistentManifold& manifold)
    {
        const btManifoldPoint& point = manifold.getContactPoint(0);
        Presence& first = ColliderOf(manifold.getBody0(), point.m_index0);
        Presence& second = ColliderOf(manifold.getBody1(), point.m_index1);
        const bool meet = first.MayMeet(second);
        if (meet) {
            const Vec3 relativeVelocity = VelocityOf(manifold.getBody1()) - VelocityOf(manifold.getBody0());
            meetings.AddContact(
                first, second,
                {FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB), relativeVelocity});
        }
        if (meet && (CanMove(first) || CanMove(second)))
            MixMaterials(manifold, first.collider, second.collider);
        else
            manifold.clearManifold();
    }

    static void MixMaterials(btPersistentManifold& manifold, const Collider& first, const Collider& second)
    {
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            btManifoldPoint& point = manifold.getContactPoint(index);
            point.m_combinedFriction = (first.friction + second.friction) / 2;
            point.m_combinedRestitution = (first.bounciness + second.bounciness) / 2;
        }
    }

    Meetings& meetings;
};

} // namespace

struct Solver::Machinery {
    explicit Machinery(Meetings& meetings) : world(dispatcher, broadphase, configuration, meetings)
    {
        // The general algorithm is slow and inexact for a small sphere on a large box.
        boxOnSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnSphere);
        // However slightly two colliders have sunk into each other, parting them gives them no speed.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    }

    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxOnSphere;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    Broadphase broadphase;
    ScreenedWorld world;
};

Solver::Solver(Meetings& meetings) : machinery(std::make_unique<Machinery>(meetings)) {}

Solver::~Solver() = default;

btDiscreteDynamicsWorld& Solver::Bullet()
{
    return machinery->world;
}

void Solver::Step(Vec3 gravity)
{
    Bullet().getSolverInfo().m_restitutionVelocityThreshold =
        glm::length(gravity) * Time::PhysicsDelta * StepsOfFallWithoutBounce;
    Bullet().stepSimulation(Time::PhysicsDelta, 0);
}

} // namespace zelmo::physics
