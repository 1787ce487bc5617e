/*
 * Runs the physics, animation, spawning and widget trial scenes and checks what they leave behind.
 * The ball cases build small scenes on a plain Phone and count or locate Body components, while
 * the rest load whole scenes by name and look at the log, the camera, the clips or the texts. Most
 * checks poll frame by frame until a condition holds, so a wrong count shows up as a failed wait.
 */
#include "debug/trials/PhysicsTrials.h"
#include "defence/creeps/objects/Attributes.h"
#include "defence/creeps/objects/Character.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

/// Too heavy to be moved by its push.
Template HoveringBall()
{
    return {"Ball", [](SceneObject& ball) {
                // Without gravity a ball stays where it was dropped, so its x can still be read
                // after later balls have appeared.
                ball.Add<Body>().useGravity = false;
                ball.Get<Body>()->mass = 1e6;
            }};
}

std::vector<float> PlacesOfDrops(int numSteps, std::size_t count)
{
    Phone phone([&](Scene& scene) {
        auto& generator = scene.Add("Generator").Add<BallGenerator>();
        generator.ball = HoveringBall();
        generator.spawnDelay = 0.1F;
        generator.endX = 9;
        generator.numSteps = numSteps;
    });
    // The wait ends in the first frame with exactly this many bodies, so the list read below has
    // the expected size.
    EXPECT_TRUE(phone.Until([&] { return Scene::FindAll<Body>().size() == count; }));
    std::vector<float> places;
    for (const Body* ball : Scene::FindAll<Body>())
        places.push_back(ball->Position().x);
    return places;
}

TEST(BallGenerator, StepsAlongAndStartsOver)
{
    // An end of 9 in 3 steps makes each step 3 wide: the drops fall near 0, 3 and 6, each up to
    // 0.21 off. If the fourth falls at 9, the fifth is back at 0; if the fourth has started over,
    // it is itself at 0. The smaller of the two is 0 either way.
    const auto places = PlacesOfDrops(3, 5);
    EXPECT_THAT(std::vector(places.begin(), places.begin() + 3), Pointwise(FloatNear(0.21F), {0, 3, 6}));
    // The jitter decides whether the fourth still falls at the end.
    EXPECT_NEAR(std::min(places[3], places[4]), 0, 0.01);

    // Zero steps must not divide the distance: all drops stay at the start.
    EXPECT_THAT(PlacesOfDrops(0, 3), Pointwise(FloatNear(0.21F), {0, 0, 0}));
}

TEST(BallPit, ABalloonBurstsOnceEvenWithoutAFrameLog)
{
    Phone phone([](Scene& scene) {
        scene.Add("Floor").At(0, -2).Add<BoxCollider>();
        // Two floors in one place give the balloon two contacts at once. Bursting for each of them
        // would leave 6 balls instead of 3.
        scene.Add("SecondFloor").At(0, -2).Add<BoxCollider>();
        SceneObject& object = scene.Add("Balloon");
        object.Add<Body>();
        object.Add<SphereCollider>();
        object.Add<Tobo_PhysicsTest_Balloon>().ball = HoveringBall();
        object.Get<Tobo_PhysicsTest_Balloon>()->numBallsSpawn = 3;
    });
    ASSERT_TRUE(phone.Until([&] { return !phone.Shows("Balloon"); }));
    EXPECT_EQ(Scene::FindAll<Body>().size(), 3U);
}

TEST(BallPit, CountsWhatItAdds)
{
    AppPhone phone(AppOptions{.scene = "BallPit"});
    EXPECT_TRUE(phone.Until([&] { return phone.log.Count("popped: 30") == 1; }));
    EXPECT_TRUE(phone.Until([&] { return phone.log.Count("Num Spawned = 50") == 1; }));
}

TEST(SpriteStage, ZoomsInFourSecondsWhenPlayedAndInFiveWhenScrubbed)
{
    // Four legs make up the sequence: 4 x 1000 ms is four seconds, 4 x 1250 ms is five.
    for (const auto& [scene, leg] : {std::pair("SpriteStage", 1000ms), {"SpriteStageScrubbed", 1250ms}}) {
        SCOPED_TRACE(scene);
        AppPhone phone(AppOptions{.scene = scene});
        EXPECT_FALSE(phone.Get<SpriteClips>("imp").IsPlaying());
        for (const float size : {10, 20, 40, 10}) {
            phone.Run(leg);
            EXPECT_NEAR(Camera::Main()->orthographicSize, size, 0.6);
        }
        EXPECT_TRUE(phone.Get<SpriteClips>("imp").IsPlaying("walk"));

        phone.Step(2);
        // The count is taken two frames after the end and must not grow during the next second, so
        // the sequence has stopped logging.
        const int lines = phone.log.Count("SequenceTest: Alpha: ");
        phone.Run(1s);
        EXPECT_EQ(phone.log.Count("SequenceTest: Alpha: "), lines);
    }
}

TEST(SpawnYard, KeysSpawnPumpAndLabel)
{
    AppPhone phone(AppOptions{.scene = "SpawnYard"});
    // The yard already holds characters, so the spawn is measured against this count.
    const std::size_t plants = Scene::FindAll<Character>().size();
    phone.PressKey(Key::Digit2);
    ASSERT_EQ(Scene::FindAll<Character>().size(), plants + 1);
    EXPECT_NEAR(Scene::FindAll<Character>().back()->Object().Position().x, -28, 0.5);

    phone.PressKey(Key::W);
    // P switches the debug mode on, without which the label stays blank.
    phone.PressKey(Key::P);
    EXPECT_THAT(phone.Get<TextRenderer>("DebugLabel").text, HasSubstr("water 2"));
}

TEST(WidgetGallery, BothButtonsOpenTheTutorial)
{
    for (const char* button : {"Button_Zelmo", "Button_Play"}) {
        // A tap leaves the gallery, so each button gets an app of its own.
        AppPhone phone(AppOptions{.scene = "WidgetGallery"});
        EXPECT_EQ(phone.Get<TextRenderer>("WorldText").text, "Great!");
        phone.Tap(button);
        EXPECT_TRUE(phone.UntilScene("Tutorial")) << button;
    }
}

} // namespace
} // namespace zelmo
