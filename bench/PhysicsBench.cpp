/*
 * Compares a physics step of bare Bullet, in BulletPool, with a whole engine frame over a scene
 * that BuildPool makes. Both read the walls from Basin, the first places from StartOf and the
 * gravity and droplet radius from the constants here. Both also settle for 150 steps of 0.02
 * seconds, or 3 seconds, before the timing starts.
 */
#include "engine/physics/Physics.h"
#include "support/Phone.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

namespace zelmo {
namespace {

// Both benchmarks time one step of the same pool: spheres that have settled in a basin.
constexpr float StepSeconds = 0.02F;
constexpr float Gravity = -50;
constexpr float DropletRadius = 0.3F;
constexpr float TriggerRadius = 0.5F;
constexpr float BasinWidth = 64;
constexpr int SettlingSteps = 150;
constexpr int UnitCount = 60;

struct Wall {
    Vec2 centre;
    Vec2 size;
};

constexpr float WallDepth = 60;
// Floor, left wall and right wall. Their inner faces lie at y = 0, x = 0 and x = 64: the floor,
// for one, is centred at -2 and 4 high.
constexpr Wall Basin[] = {
    {{BasinWidth / 2, -2}, {BasinWidth + 8, 4}}, {{-2, 20}, {4, 40}}, {{BasinWidth + 2, 20}, {4, 40}}};

/// Rows, each shifted a little so that the columns topple.
Vec2 StartOf(int droplet)
{
    constexpr int PerRow = 80;
    constexpr float Spacing = 0.75F;
    const int row = droplet / PerRow;
    // Droplet 165 is in row 2 and column 5: (6, 3) * 0.75 + (0.34, 0) = (4.84, 2.25). The spacing
    // exceeds the diameter of 0.6, so no two spheres overlap at the start.
    return Vec2(droplet % PerRow + 1, row + 1) * Spacing + Vec2(0.17F * static_cast<float>(row % 3), 0);
}

class BulletPool {
public:
    explicit BulletPool(int droplets)
    {
        world.setGravity({0, Gravity, 0});
        // Mass 0 makes a wall static, and Bullet's boxes take half extents.
        for (const Wall& wall : Basin)
            Add(0, boxes.emplace_back(btVector3(wall.size.x, wall.size.y, WallDepth) / 2), wall.centre);
        for (int index = 0; index < droplets; ++index)
            Add(1, sphere, StartOf(index));
    }

    // With 0 substeps Bullet makes one step of exactly the given length, without dividing it or
    // interpolating.
    void Step() { world.stepSimulation(StepSeconds, 0); }

private:
    void Add(float mass, btCollisionShape& shape, Vec2 place)
    {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // There is no motion state to give the place, so it is set here, before the world reads it
        // for the broadphase.
        body.getWorldTransform().setOrigin({place.x, place.y, 0});
        body.setLinearFactor({1, 1, 0});
        body.setAngularFactor({0, 0, 1});
        // Settled spheres would otherwise fall asleep, and the timed steps would cost little.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
    }

    btSphereShape sphere{DropletRadius};
    // A deque keeps its elements in place as it grows at the end; the bodies point to the shapes
    // and the world to the bodies.
    std::deque<btBoxShape> boxes;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    // Declared last so that it is destroyed first, while the bodies and the parts it points to
    // still exist. Given no solver, it makes its own.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, nullptr, &configuration};
};

void PhysicsReference(benchmark::State& state)
{
    BulletPool pool(static_cast<int>(state.range(0)));
    for (int step = 0; step < SettlingSteps; ++step)
        pool.Step();
    for (auto _ : state)
        pool.Step();
}

/// Wades to and fro through the pool, as a trigger.
class Wader final : public Component {
    void OnUpdate() override
    {
        const float x = Object().Position().x + speed * StepSeconds;
        if (x < 0 || x > BasinWidth)
            speed = -speed;
        Object().At(x, 0);
    }

    float speed = 2;
};

void BuildPool(Scene& scene, int droplets)
{
    Physics::SetGravity({0, Gravity, 0});
    for (const Wall& wall : Basin)
        scene.Add("Wall").At(wall.centre.x, wall.centre.y).Add<BoxCollider>(Vec3(wall.size, WallDepth));
    for (int index = 0; index < UnitCount; ++index) {
        auto& unit = scene.Add("Unit").At(BasinWidth * static_cast<float>(index) / UnitCount, 0);
        unit.Add<BoxCollider>(Vec3(3, 6, WallDepth), Vec3(0, 3, 0)).isTrigger = true;
        unit.Add<Wader>();
    }
    for (int index = 0; index < droplets; ++index) {
        auto& droplet = scene.Add("Droplet").SetPosition(Vec3(StartOf(index), 0));
        droplet.Add<Body>();
        droplet.Add<SphereCollider>(DropletRadius);
        droplet.AddChild("Trigger").Add<SphereCollider>(TriggerRadius).isTrigger = true;
    }
}

/// A whole frame; each droplet also has a trigger, and units wade through them.
void PhysicsEngine(benchmark::State& state)
{
    Phone phone([&state](Scene& scene) { BuildPool(scene, static_cast<int>(state.range(0))); });
    phone.frameSeconds = 0.02;
    phone.Step(SettlingSteps);
    for (auto _ : state)
        phone.Step();
}

void WithPoolSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(PhysicsReference)->Name("Physics/reference")->Apply(WithPoolSizes);
BENCHMARK(PhysicsEngine)->Name("Physics/engine")->Apply(WithPoolSizes);

} // namespace
} // namespace zelmo
