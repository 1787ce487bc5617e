/*
 * Runs small scenes through the physics engine and checks where bodies end up and which contact
 * hooks arrive. The fixture sets frames to 0.02 s and gravity to 50, so expected speeds and places
 * can be worked out by hand, step by step. Its helpers give each object a component that writes
 * hooks down as text. Tests change the world between steps, step the phone again, and then compare
 * places and notes, whose order matters.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Allows for float rounding where the result can be worked out exactly.
constexpr float Close = 1e-3F;
// Allows for the larger error of a solved contact: a ball of radius 0.5 may rest with its centre
// anywhere from 0.44 to 0.56 above the ground.
constexpr float ContactDepth = 0.06F;

// Notes name the object that carries the other collider, so for a body built from several children
// they tell which part was met.
class Witness final : public Component {
public:
    std::vector<std::string> notes;
    int stays = 0;
    Vec3 contactPoint{0};
    Vec3 contactVelocity{0};
    std::vector<float> solvedXs;
    // An empty function would throw when OnTriggerEnter calls it, so the default is one that does
    // nothing.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    // Adds one entry per physics step, however many frames lie between, so index 9 holds the place
    // after the tenth step.
    Routine WatchSteps()
    {
        while (true) {
            co_await PhysicsStep();
            solvedXs.push_back(Object().Position().x);
        }
    }

private:
    void OnTriggerEnter(Collider& other) override
    {
        // Written before onEnter runs, so the note is there even if the callback destroys or
        // disables something.
        notes.push_back("enter " + other.Object().name);
        onEnter(other);
    }

    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes.push_back("exit " + other.Object().name); }
    void OnCollisionExit(const Contact& contact) override
    {
        notes.push_back("left " + contact.other.Object().name);
    }

    void OnCollisionEnter(const Contact& contact) override
    {
        notes.push_back("hit " + contact.other.Object().name);
        contactPoint = contact.point;
        contactVelocity = contact.relativeVelocity;
    }
};

/// One frame is one physics step, and gravity takes 1 from the speed in each.
class Bodies : public testing::Test {
protected:
    Bodies()
    {
        phone.frameSeconds = 0.02;
        Physics::SetGravity({0, -50, 0});
    }

    static SceneObject& AddObject(std::string name, float x, float y)
    {
        return Scene::Current().Add(std::move(name)).At(x, y).Add<Witness>().Object();
    }

    static Body& AddBall(float x, float y)
    {
        return AddObject("Ball", x, y).Add<SphereCollider>(0.5F).Object().Add<Body>();
    }

    /// Its top is at y 0.
    static Collider& AddGround(float thickness = 2)
    {
        return AddObject("Ground", 0, -thickness / 2).Add<BoxCollider>(Vec3(200, thickness, 60));
    }

    static Collider& AddMeshGround()
    {
        // The negative x scale mirrors the mesh and so reverses the winding of its triangles,
        // which must still stop bodies from above. Scaled, it spans x -100 to 100 and z -30 to 60
        // at height 0.
        auto& mesh = AddObject("Ground", 0, 0).SetScale({-100, 1, 30}).Add<MeshCollider>();
        mesh.SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 2}, {-1, 0, 2}}, {0, 1, 2, 2, 3, 0});
        return mesh;
    }

    static SphereCollider& AddTrigger(std::string name, float x, float radius)
    {
        auto& trigger = AddObject(std::move(name), x, 0).Add<SphereCollider>(radius);
        trigger.isTrigger = true;
        return trigger;
    }

    // Dereferences without a check, so the component's object must carry a Witness, as those from
    // AddObject do.
    static std::vector<std::string>& Notes(const Component& beside) { return beside.Get<Witness>()->notes; }

    Phone phone;
};

TEST_F(Bodies, AForceActsForExactlyOneStep)
{
    Body& ball = AddBall(0, 0);
    ball.mass = 4;
    ball.useGravity = false;
    ball.angularDrag = 0;
    // The first step gives 2000 / 4 * 0.02 = 10; a force that lasted would add 10 more in each
    // later step. Ten steps at speed 10 cover 2 units, and the z part of the force must move
    // nothing.
    ball.AddForce({2000, 0, 2000});
    ball.AddTorque(20);
    phone.Step(10);
    EXPECT_NEAR(ball.Velocity().x, 10, Close);
    EXPECT_NEAR(ball.Position().x, 2, Close);
    EXPECT_EQ(ball.Position().z, 0);
    // The ball's inertia is 0.4 * 4 * 0.5 * 0.5 = 0.4, so torque 20 over 0.02 s gives 1 radian a
    // second, which is 57.296 degrees.
    EXPECT_NEAR(ball.AngularVelocity(), 57.296F, Close);

    ball.drag = 5;
    phone.Step();
    // Drag 5 takes 5 * 0.02, a tenth, off the speed of 10 in one step.
    EXPECT_NEAR(ball.Velocity().x, 9, Close);
}

TEST_F(Bodies, AKinematicBodyWaitsAndAWrittenPlaceKeepsTheVelocity)
{
    Body& ball = AddBall(0, 0);
    ball.kinematic = true;
    phone.Step(5);
    ball.Object().At(3, 10);
    ball.kinematic = false;
    phone.Step(3);
    // The kinematic steps must have gathered no speed: three steps of falling from rest cover (1 +
    // 2 + 3) * 0.02 = 0.12.
    EXPECT_NEAR(ball.Position().y, 9.88F, Close);

    ball.Object().At(-7, 20);
    phone.Step();
    // The speed was 3 when the place was written, so the next step makes it 4 and moves the ball
    // 0.08 down from 20.
    EXPECT_NEAR(ball.Velocity().y, -4, Close);
    EXPECT_NEAR(glm::distance(ball.Position(), Vec3(-7, 19.92F, 0)), 0, Close);
}

TEST_F(Bodies, ASleepingBodyHangsEvenWhenHitUntilItIsGivenAVelocity)
{
    Body& sleeper = AddBall(0, 0);
    phone.Step(2);
    sleeper.Sleep();
    const Vec3 place = sleeper.Position();
    AddBall(0.2F, 3);
    phone.Run(1s);
    // Compared exactly, because a sleeper must not shift at all when struck, although it still
    // receives the hook.
    EXPECT_EQ(sleeper.Object().Position(), place);
    EXPECT_THAT(Notes(sleeper), testing::Contains("hit Ball"));

    sleeper.SetVelocity({5, 0, 0});
    phone.Step();
    EXPECT_NEAR(glm::distance(sleeper.Velocity(), Vec3(5, -1, 0)), 0, Close);
}

TEST_F(Bodies, MotionLooksEvenBetweenStepsWhileStepsSeeTheSolvedPlace)
{
    // Frames of 1/60 s do not line up with steps of 0.02 s, so some frames contain no step. The
    // object's place must still advance 60 / 60 = 1 each frame, while the solved place jumps 1.2
    // each step and reaches 12 after ten.
    phone.frameSeconds = 1.0 / 60;
    Body& ball = AddBall(0, 0);
    ball.SetVelocity({60, 0, 0});
    auto& witness = *ball.Get<Witness>();
    witness.Start(witness.WatchSteps());
    phone.Step(2);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Object().Position().x;
        phone.Step();
        EXPECT_NEAR(ball.Object().Position().x - before, 1, Close);
    }
    EXPECT_NEAR(witness.solvedXs.at(9), 12, Close);
    EXPECT_EQ(ball.Position().x, witness.solvedXs.back());
}

TEST_F(Bodies, AFastDropletStopsOnThinGroundAndReportsTheContact)
{
    // At speed 50 the ball covers 1 unit a step, more than its diameter of 0.4 and the box's 0.05
    // together, so looking only at where steps end could miss the ground.
    for (const bool mesh : {false, true}) {
        Collider& ground = mesh ? AddMeshGround() : AddGround(0.05F);
        Body& drop = AddBall(5, 3.4F);
        drop.Get<SphereCollider>()->radius = 0.2F;
        drop.useGravity = false;
        drop.SetVelocity({0, -50, 0});
        phone.Run(1s);

        EXPECT_NEAR(drop.Position().y, 0.2F, ContactDepth) << mesh;
        EXPECT_THAT(Notes(ground), testing::Contains("hit Ball"));
        const Witness& witness = *drop.Get<Witness>();
        EXPECT_NEAR(glm::distance(witness.contactPoint, Vec3(5, 0, 0)), 0, ContactDepth);
        // The velocity is the other side's minus the ball's own: 0 - (-50) = 50.
        EXPECT_NEAR(witness.contactVelocity.y, 50, Close);
        ground.Object().Destroy();
        drop.Object().Destroy();
        // Destruction waits for the end of a frame; this step clears the place before the second
        // kind of ground is added.
        phone.Step();
    }
}

TEST_F(Bodies, AFastDropletIsNoticedByAThinTrigger)
{
    Collider& sheet = AddGround(0.05F);
    sheet.isTrigger = true;
    // Gravity makes the fourth step carry the centre from 0.48 to -0.60, while it touches the
    // sheet only between 0.1 and -0.15. No step ends inside, so both notes must come from the path
    // between.
    Body& drop = AddBall(0, 3.6F);
    drop.Get<SphereCollider>()->radius = 0.1F;
    drop.SetVelocity({0, -50, 0});
    phone.Run(1s);
    EXPECT_THAT(Notes(sheet), ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(Bodies, ABouncyBallLeavesTheGroundAndComesToRest)
{
    AddGround();
    Body& ball = AddBall(0, 5);
    ball.Get<Collider>()->bounciness = 1;
    ASSERT_TRUE(phone.Until([&] { return ball.Velocity().y > 0; }));
    // Falling 4.5 units under gravity 50 ends at about 21, the root of 2 * 50 * 4.5. Only about
    // half is expected back, so the ball's bounciness of 1 does not decide the rebound alone.
    EXPECT_NEAR(ball.Velocity().y, 11, 1);
    phone.Step(5);
    EXPECT_THAT(Notes(ball), ElementsAre("hit Ground", "left Ground"));
    phone.Run(3s);
    EXPECT_NEAR(ball.Position().y, 0.5F, ContactDepth);
    EXPECT_NEAR(ball.Velocity().y, 0, 0.05F);
}

TEST_F(Bodies, ABodyOwnsItsDescendantsCollidersAsTheyChange)
{
    Collider& ground = AddGround();
    Body& body = AddObject("Balloon", 0, 4).Add<Body>();
    body.lockRotation = true;
    auto& skin = body.Object().AddChild("Skin").At(0, -1).Add<Witness>().Object().Add<SphereCollider>(0.5F);
    // Ghost reaches lowest, and would hold the body up at 2.5 if its layer still met the ground's.
    body.Object().AddChild("Ghost").At(0, -2).Add<BoxCollider>().Object().layer = 3;
    body.Object().AddChild("Halo").Add<SphereCollider>(0.9F).isTrigger = true;
    Physics::SetLayersMeet(3, ground.Object().layer, false);
    phone.Run(1s);
    // Skin hangs 1 below the body and has radius 0.5, which puts the body at 1.5. Halo's lowest
    // point is then 0.6, too high to add a trigger note.
    EXPECT_NEAR(body.Position().y, 1.5F, ContactDepth);
    EXPECT_THAT(Notes(body), ElementsAre("hit Ground"));
    EXPECT_THAT(Notes(skin), ElementsAre("hit Ground"));
    EXPECT_THAT(Notes(ground), ElementsAre("hit Skin"));

    skin.Object().SetScale(2);
    phone.Run(1s);
    // Doubling Skin's scale makes its radius 1, so the resting body has to be lifted to 1 + 1 = 2.
    EXPECT_NEAR(body.Position().y, 2, ContactDepth);
}

TEST_F(Bodies, ARestingBallFallsAsSoonAsItNoLongerMeetsTheGround)
{
    Collider& ground = AddGround();
    Physics::SetLayersMeet(0, 13, false);
    // Declared up front, this affects the first way only, when that ball moves to layer 13.
    const std::function<void(Collider&)> ways[] = {
        [](Collider& ball) { ball.Object().layer = 13; },
        [&](Collider& ball) { Physics::IgnoreCollision(ground, ball); },
        [](Collider& ball) { ball.SetEnabled(false); },
        [](Collider& ball) { ball.isTrigger = true; },
    };
    for (const auto& part : ways) {
        Body& ball = AddBall(0, 1);
        phone.Run(0.5s);
        EXPECT_NEAR(ball.Position().y, 0.5F, ContactDepth);
        part(*ball.Get<Collider>());
        phone.Run(0.5s);
        // Half a second is 25 steps, which drop a ball about 6.5 units from 0.5 to -6. The pointer
        // difference prints the index of the way that failed.
        EXPECT_LT(ball.Position().y, -5) << &part - ways;
    }
}

TEST_F(Bodies, TriggersReportWhatIsMovedGrownOrEnabledIntoThem)
{
    SphereCollider& blast = AddTrigger("Blast", 0, 1);
    AddTrigger("Other", 5, 1);
    SceneObject& crate = AddObject("Crate", -1.6F, 0).Add<BoxCollider>().Object();
    phone.Step();
    EXPECT_THAT(Notes(blast), IsEmpty());

    // Unturned, the crate ends at -1.6 + 0.5 = -1.1, outside the radius of 1. Its corner reaches
    // about -0.89 at 45 degrees. The first of the three steps enters, leaving two stays.
    crate.SetLocalAngle(45);
    phone.Step(3);
    EXPECT_EQ(blast.Get<Witness>()->stays, 2);
    // Other's near edge is at 5 - 1 = 4, so a radius of 4.5 takes it in.
    blast.radius = 4.5F;
    phone.Step();
    crate.At(-9, 0);
    phone.Step();
    // Switching off and on between two steps forgets the overlap: Other is entered again without
    // an exit first.
    blast.SetEnabled(false);
    blast.SetEnabled(true);
    phone.Step();
    EXPECT_THAT(Notes(blast), ElementsAre("enter Crate", "enter Other", "exit Crate", "enter Other"));
    EXPECT_THAT(crate.Get<Witness>()->notes, ElementsAre("enter Blast", "exit Blast"));
}

TEST_F(Bodies, BoxTriggersOverlapBoxesAndMeshesByTheirTrueShape)
{
    AddMeshGround();
    AddObject("Crate", 3, 5).Add<BoxCollider>();
    auto& rod = AddObject("Rod", 0, 2).SetLocalAngle(-10).Add<BoxCollider>(Vec3(10, 0.2F, 1));
    rod.isTrigger = true;
    phone.Step();
    EXPECT_THAT(Notes(rod), IsEmpty());
    // At -45 degrees the rod's bounding box reaches about 3.6 to each side and up to 5.6, covering
    // Crate, though the rod itself is far from it. Only Ground may be noted.
    rod.Object().SetLocalAngle(-45);
    phone.Step();
    EXPECT_THAT(Notes(rod), ElementsAre("enter Ground"));
    // Now the rod runs along y = 2 + x, straight through Crate at (3, 5). It still cuts the
    // ground, so Ground is not entered again.
    rod.Object().SetLocalAngle(45);
    phone.Step();
    EXPECT_THAT(Notes(rod), ElementsAre("enter Ground", "enter Crate"));
}

TEST_F(Bodies, HooksComeInBuiltOrderAndMayChangeTheWorld)
{
    SphereCollider& shot = AddTrigger("Shot", 0, 10);
    for (const auto& [name, x] : {std::pair("A", 6.0F), {"B", -6}, {"C", 3}, {"D", -3}})
        AddTrigger(name, x, 1);
    // A's turn switches B off before B is reached, and C's turn destroys Shot before D is reached,
    // which leaves A and C. The added balls make the world grow while hooks are still being
    // delivered.
    shot.Get<Witness>()->onEnter = [&](Collider& other) {
        if (other.Object().name == "A")
            phone.Object("B").SetActive(false);
        else
            shot.Object().Destroy();
        AddBall(50, 0);
    };
    std::vector<std::string> entered;
    for (const char* name : {"A", "B", "C", "D"})
        phone.Get<Witness>(name).onEnter = [&entered, name](Collider&) { entered.emplace_back(name); };
    phone.Step(3);
    EXPECT_THAT(entered, ElementsAre("A", "C"));
}

TEST_F(Bodies, RaysAndSweepsFindTheSurfaces)
{
    Collider& ground = AddMeshGround();
    Collider& box = AddObject("Box", 0, 5).At(0, 5, 10).SetScale(2).Add<BoxCollider>();
    Collider& ball = AddTrigger("Ball", 0, 1);
    ball.Object().At(2.5F, 5).layer = 4;

    // The box's near face is at 10 - 1 = 9, so the distance is 69 in world units even though the
    // direction has length 2.
    EXPECT_NEAR(box.Raycast({0.9F, 5, -60}, {0, 0, 2}, 200).value().distance, 69, Close);
    // The ray passes 0.6 beside the centre of a unit sphere and so meets it 0.8 in front.
    EXPECT_NEAR(ball.Raycast({3.1F, 5, -60}, {0, 0, 1}, 1e8F).value().point.z, -0.8F, Close);
    EXPECT_NEAR(ground.Raycast({0, 3, 0}, {4, -3, 0}, 200).value().distance, 5, Close);
    EXPECT_FALSE(box.Raycast({0.9F, 5, -60}, {0, 0, 1}, 60));
    // Off by 0.8 in both x and y, the ray lies within the sphere's bounding box but 1.13 from its
    // centre.
    EXPECT_FALSE(ball.Raycast({3.3F, 5.8F, -60}, {0, 0, 1}, 200));

    const auto hits = Physics::SweepSphere({0, 5, -100}, 2, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, &ball);
    // Hits come nearest first. The swept sphere touches the box when its centre is 2 before the
    // face at 9: 100 + 7 = 107.
    EXPECT_NEAR(hits[1].distance, 107, Close);
    EXPECT_EQ(Physics::SweepSphere({0, 5, -100}, 2, {0, 0, 1}, Physics::Unlimited, 1).size(), 1U);
}

TEST_F(Bodies, TheSameSplashEndsTheSameAtAnyFrameRate)
{
    const auto splash = [this](double frameSeconds) {
        phone.Restart();
        phone.frameSeconds = frameSeconds;
        AddGround();
        // Neighbours start about 0.76 apart, less than a diameter, so the balls push one another
        // from the first step and any difference in order or timing would spread.
        for (int index = 0; index < 40; ++index)
            AddBall(0.7F * static_cast<float>(index % 5), 1 + 0.3F * static_cast<float>(index));
        phone.Run(2s);
        std::vector<Vec3> places;
        for (const Body* ball : Scene::FindAll<Body>())
            places.push_back(ball->Position());
        return places;
    };
    // Exact equality: both runs last 100 steps, spread over 60 frames in one and 288 in the other.
    EXPECT_EQ(splash(1.0 / 30), splash(1.0 / 144));
}

} // namespace
} // namespace zelmo
