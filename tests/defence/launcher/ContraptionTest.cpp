/*
 * Works the balloon launcher with a simulated finger and judges it by the messages sent, the
 * level's counters and what is left on the range. Flick drags from the balloon's rest position
 * when the exact gesture matters; other tests let range.hand aim at a point. The callbacks given
 * to Range change the layer or the Contraption, and frameSeconds sets how finely time is cut.
 * Tests that throw again wait for the next balloon first, as loading takes time.
 */
#include "Range.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/scenes/UnitTemplates.h"
#include "defence/launcher/contraption/Controller_Contraption.h"
#include "defence/launcher/scenes/BalloonTemplates.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/physics/Body.h"

#include <cstdio>

namespace zelmo {
namespace {

using namespace launcher;
using namespace testing;

/// The x and y of the only message of that type.
Vec2 SentVector(Range& range, const std::string& eventType, const char* key)
{
    // The vector travels as text. The pattern stops after the second number, so a third one is
    // ignored, and at(0) throws if no message was sent.
    const auto texts = range.Sent<std::string>(eventType, key);
    EXPECT_EQ(texts.size(), 1U);
    Vec2 vector{};
    EXPECT_EQ(std::sscanf(texts.at(0).c_str(), "(%f, %f", &vector.x, &vector.y), 2);
    return vector;
}

// The way is in world units from the rest position, so the finger's speed is way / duration: (-30,
// 0) in 0.1 seconds is 300 units a second.
void Flick(Range& range, Vec2 way, Phone::Duration duration)
{
    range.Drag(range.hand.Pixel(BalloonRest), range.hand.Pixel(BalloonRest + way), duration);
}

TEST(Contraption, AGestureThrowsAlongTheFingerAndAlikeAtAnyFrameRate)
{
    // Both move at (-48, 24) units a second. The long one is let go by the tether, before the finger lifts.
    for (const double seconds : {1.0 / 6, 0.5}) {
        for (const double framesPerSecond : {30, 60, 144}) {
            SCOPED_TRACE(fmt::format("{} s at {}", seconds, framesPerSecond));
            Range range;
            range.frameSeconds = 1 / framesPerSecond;
            // Scaling the way by the time keeps the speed equal: (-8, 4) for the short drag and
            // (-24, 12) for the long one.
            Flick(range, Vec2(-48, 24) * static_cast<float>(seconds), Phone::Duration(seconds));
            range.Run(0.1s);

            // The expected velocity depends on the length of the drag but not on the frame rate;
            // 0.5 is the leeway for how the frames happen to fall.
            const Vec2 expected = seconds < 0.2 ? Vec2(-32.2F, 15.1F) : Vec2(-33.4F, 15.7F);
            EXPECT_LT(glm::distance(SentVector(range, "BalloonEvent_Flick", "velocity"), expected), 0.5F);
        }
    }
}

TEST(Contraption, AThrowScoresAndIsReportedAfterOnePhysicsStepWithTheObjectLocations)
{
    Range range;
    range.Stand(units::Infantry(), -25).trackAttributes.speed = 3;
    range.Run(1.5s);
    range.frameSeconds = 0.02;
    Flick(range, {-30, 0}, 0.1s);
    range.Run(0.1s);

    const auto types = range.SentTypes();
    const auto flick = std::ranges::find(types, "BalloonEvent_Flick");
    ASSERT_LT(flick + 1, types.end());
    // The three neighbours pin the order: the score comes before the flick, and the object
    // locations follow directly after it.
    EXPECT_THAT(std::vector(flick - 1, flick + 2),
                ElementsAre("LevelEvent_Score", "BalloonEvent_Flick", HasSubstr("ObjectLocations")));
    // The finger moves at 300 units a second, but the throw is held to 60.
    EXPECT_EQ(SentVector(range, "BalloonEvent_Flick", "velocity"),
              Vec2(-60, -1)); // top speed, one step's fall
    EXPECT_EQ(range.Level().Score(), 1);
    EXPECT_TRUE(range.Shows("TrajectoryArrow"));
}

TEST(Contraption, ASlowPullIsTakenBackButWithoutATetherAnyReleaseLetsGo)
{
    {
        Range range;
        // 14 units in 3 seconds is under 5 units a second, too slow for a throw. The balloon must
        // come back and not be counted.
        Flick(range, {-14, 0}, 3s);
        EXPECT_TRUE(range.hand.WaitForBalloon());
        EXPECT_EQ(range.Level().BalloonsFlicked(), 0);
    }
    // A negative retractDistance turns the tether off. Even a tap without any movement then lets
    // the balloon go, and its velocity is one step's fall and nothing else.
    Range range({}, [](Contraption& contraption) { contraption.retractDistance = -1; });
    range.TapAt(range.hand.Pixel(BalloonRest));
    range.Run(0.1s);
    EXPECT_EQ(SentVector(range, "BalloonEvent_Flick", "velocity"), Vec2(0, -1));
}

TEST(Contraption, ABalloonThrownWhileItIsStillBeingLoadedIsNotPulledBack)
{
    // The callback puts its own launcher on the layer, so that dragging can be switched off in its
    // settings.
    Range range([](SceneObject& layer) {
        AddLauncher(layer).Get<Controller_Contraption>()->flickAttributes.bDragBalloon = false;
    });
    ASSERT_TRUE(range.Until([&] { return range.Launcher().IsLoaded(); }));
    // Thrown as soon as IsLoaded is true, without WaitForBalloon, because the balloon must still
    // be on its way into place.
    Flick(range, {-12, 0}, 0.1s);
    range.Run(0.25s);

    EXPECT_LT(range.Loaded().Object().Position().x, 5);
}

TEST(Contraption, AHitGivesTheImpactHealthExplodeAndAbsorbMessages)
{
    Range range;
    const TrackObject& hank = range.Stand(units::Hank(), -5);
    ASSERT_TRUE(range.hand.PumpTo(2) && range.hand.FlickAt({-5, -10}));
    // The Ref turns false when the balloon is destroyed, which ends the wait below.
    const Ref<Balloon> balloon = range.Loaded();
    ASSERT_TRUE(range.Until([&] { return !balloon; }, 3s));
    // The droplets need this second to land and be absorbed after the balloon itself has gone.
    range.Run(1s);

    EXPECT_THAT(range.Sent<int>("ObjectEvent_BalloonImpact", "objectID"), ElementsAre(hank.ObjectID()));
    EXPECT_THAT(range.Sent<int>("BalloonEvent_Explode", "droplets"), ElementsAre(8));
    const auto absorbed = range.Sent<int>("WaterEvent_Absorbed", "objectID");
    // Each also holds for an empty list, so it is paired with Not(IsEmpty()) to make sure that
    // some water was absorbed.
    EXPECT_THAT(absorbed, AllOf(Not(IsEmpty()), Each(hank.ObjectID())));
    EXPECT_THAT(range.SentTypes(), Contains("ObjectEvent_HP"));
    // 10 for the impact, 4 for the whole splash and 1 for each droplet.
    const Attribute_Character& attributes = hank.Attr_character();
    // With 5 of the 8 droplets absorbed, for example, the loss would be 10 + 4 + 5 = 19. Droplets
    // that miss cost nothing, so the count is taken from the messages.
    EXPECT_EQ(attributes.health_max - attributes.Health(), 14 + absorbed.size());
}

TEST(Contraption, OnlyASpecialBalloonSlowsTheUnitThatItHits)
{
    for (const auto& [balloon, slows] : {std::pair(RegularBalloon(), false), {SpecialBalloon(), true}}) {
        SCOPED_TRACE(balloon.Name());
        // The stock is cut to a single kind, so the balloon thrown is certain to be the one under
        // test.
        Range range({}, [balloon](Contraption& contraption) { contraption.balloons = {balloon}; });
        const TrackObject& hank = range.Stand(units::Hank(), -5);
        ASSERT_TRUE(range.hand.FlickAt({-5, -10}));
        ASSERT_TRUE(range.Until([&] { return !range.Messages("ObjectEvent_BalloonImpact").empty(); }, 3s));

        // Compares in both directions: the special balloon must leave the condition, and the
        // regular one must not.
        EXPECT_EQ(hank.Get<Condition_Slow>() != nullptr, slows);
    }
}

TEST(Contraption, AMissEndsOnTheGroundOrAWallAndItsWaterEvaporates)
{
    Range range;
    // One throw goes down and two go up, to the left and to the right, so they end in different
    // places.
    for (const Vec2 way : {Vec2(-3, -6), Vec2(-10, 6), Vec2(10, 5)}) {
        ASSERT_TRUE(range.hand.WaitForBalloon());
        Flick(range, way, 0.1s);
    }
    range.Run(14s);

    EXPECT_EQ(range.Messages("BalloonEvent_Explode").size(), 3U);
    // No unit is there to absorb anything, so the water of all three evaporates: 3 balloons of 4
    // droplets.
    EXPECT_EQ(range.Messages("WaterEvent_Evaporated").size(), 12U);
    EXPECT_THAT(range.Droplets(), IsEmpty());
}

TEST(Contraption, ThrowingUntilDryWaitsForTheRechargeAndThenLoads)
{
    Range range({}, [](Contraption& contraption) {
        // The single balloon is used up by the first throw, and the next one takes 5 seconds. At 3
        // seconds the launcher must be empty, and after 5 a balloon can be awaited and thrown.
        contraption.ammoInitial = 1;
        contraption.ammoRechargeDuration = 5;
    });
    ASSERT_TRUE(range.hand.FlickAt({0, -14}));
    range.Run(3s);
    EXPECT_FALSE(range.Launcher().IsLoaded());

    range.Run(2s);
    EXPECT_TRUE(range.hand.WaitForBalloon() && range.hand.FlickAt({0, -14}));
}

TEST(Contraption, ItLoadsItsStockInTurnAndASpecialBalloonWhenTheMeterIsFull)
{
    const auto named = [](const char* type) {
        return Template(type, [type](SceneObject& object) {
            BuildRegularBalloon(object);
            object.Get<Balloon>()->balloonType = type;
        });
    };
    Range range({}, [named](Contraption& contraption) {
        // The empty template in the middle must be passed over, so the stock alternates between a
        // and b.
        contraption.balloons = {named("a"), {}, named("b")};
        contraption.specialMeterMax = 3;
    });
    // The first balloon and the four reloads make five. After a, b and a the meter of 3 is full
    // and brings the special one, which does not use up a turn: b still follows.
    for (int round = 0; round < 4; ++round)
        ASSERT_TRUE(range.hand.FlickAt({0, -14}) && range.hand.WaitForBalloon());

    EXPECT_THAT(range.Sent<std::string>("BalloonEvent_Created", "balloonType"),
                ElementsAre("a", "b", "a", "special", "b"));
}

TEST(Contraption, TheLockOutRefusesAFlickAndItsIndicatorShowsExactlyThen)
{
    for (const float lockout : {0.0F, 2.0F}) {
        Range range([lockout](SceneObject& layer) { AddLauncher(layer, {.flickLockout = lockout}); });
        const auto& indicator = range.Get<SpriteClips>("LockoutIndicator");
        // One second lies within the lockout of 2, so the flick below comes while it is still in
        // force. The run with no lockout shows that the same flick would otherwise count.
        range.Run(1s);
        EXPECT_EQ(indicator.color, lockout > 0 ? White : Transparent);
        Flick(range, {-8, 0}, 0.1s);
        EXPECT_EQ(range.Level().BalloonsFlicked(), lockout > 0 ? 0 : 1);

        ASSERT_TRUE(range.hand.WaitForBalloon());
        EXPECT_EQ(indicator.color, Transparent);
    }
}

TEST(Contraption, APauseFreezesBalloonWaterAndRechargeAndTheResumeRestoresThem)
{
    // 20 seconds keep the recharge running through the whole test, so the label has a countdown to
    // freeze.
    Range range({}, [](Contraption& contraption) { contraption.ammoRechargeDuration = 20; });
    ASSERT_TRUE(range.hand.FlickAt({0, -14}) && range.hand.WaitForBalloon());
    // The first throw has left water on the range and this one is still in the air after 0.2
    // seconds, so the pause catches both.
    Flick(range, {-3, 6}, 0.1s);
    range.Run(0.2s);
    Body& balloon = *range.Loaded().Get<Body>();
    Body& droplet = *range.Droplets().at(0)->Get<Body>();
    const auto places = [&] {
        // The tuple holds copies, so the places taken before the pause do not move along with the
        // objects.
        return std::tuple(balloon.Position(), droplet.Position(), range.Get<TextRenderer>("AmmoLabel").text,
                          range.Object("Claw").Position());
    };
    const auto before = places();
    const Vec3 velocity = balloon.Velocity();

    range.Level().Pause();
    range.Run(10s);
    EXPECT_TRUE(places() == before);
    EXPECT_EQ(range.Droplets().size(), 4U);

    range.Level().Unpause();
    // Compared before another frame runs, so the speed must be given back by Unpause itself.
    EXPECT_EQ(balloon.Velocity(), velocity);
    ASSERT_TRUE(range.hand.WaitForBalloon());
    range.Run(2s);
    // One explosion is from the first throw; the other proves that the frozen balloon finished its
    // flight.
    EXPECT_EQ(range.Messages("BalloonEvent_Explode").size(), 2U);
}

TEST(AutoThrower, FillsFiveTimesAndThrowsAndLeavesAFlyingBalloonAlone)
{
    Range range(Options{.autoThrower = true}, [](Contraption& contraption) {
        contraption.reloadCooldownFlick = 3;
        contraption.Get<AutoThrower>()->vel_approx = {-10, 80};
    });
    const Ref<Balloon> balloon = range.Loaded();
    // No finger touches this balloon, so its ceasing to be grabbable marks the automatic throw.
    ASSERT_TRUE(range.Until([&] { return !balloon->IsGrabbable(); }, 7s));
    // The volume is read well into the flight, so a thrower that went on filling would show as
    // more than 14.
    range.Run(1.5s);
    EXPECT_EQ(balloon->Volume(), 14);

    balloon->Evaporate(10);
    EXPECT_TRUE(range.Until([&] { return balloon->IsExploded(); }, 3s));
}

} // namespace
} // namespace zelmo
