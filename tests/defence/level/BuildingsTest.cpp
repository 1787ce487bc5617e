/*
 * Puts one building at a time into a real level and checks how it answers to health, water and
 * touch. Yard writes a level file with that single piece, sits through the intro and keeps the
 * building's name, by which its attributes and clip are looked up. Most tests set health or water
 * directly and then read the clip, state, score or labels. The campfire and the barracks are
 * reached by hand, with thrown balloons and a tap.
 */
#include "defence/creeps/plants/Character_Blocker.h"
#include "defence/launcher/weapons/Weapon.h"
#include "defence/level/DefenceGame.h"
#include "defence/level/buildings/Buckets.h"
#include "defence/level/scenes/BuildingTemplates.h"

namespace zelmo {

namespace {

/// A level in play with nothing but that building, in the middle.
struct Yard : DefenceGame {
    explicit Yard(const Template& building)
        : DefenceGame("Workshop", [building](drenchford::LevelFile& file) { file.pieces = {{building}}; }),
          name(building.Name())
    {
        EXPECT_TRUE(player.WatchIntro());
    }

    Attribute_Basic& Attributes() const { return Get<Attribute_Basic>(name); }
    std::string Clip() const { return Get<SpriteClips>(name).CurrentClip(); }

    std::string name;
};

TEST(Buildings, WearFallAndRevive)
{
    Yard yard(drenchford::Tower());
    yard.Attributes().SetHealth(20);
    EXPECT_EQ(yard.Clip(), "tower damaged");
    EXPECT_TRUE(yard.Shows("Tower/Dust"));

    yard.Attributes().SetHealth(0);
    // Destruction takes a step to go through, unlike the damaged look above, which is there as
    // soon as the health is set.
    yard.Step();
    EXPECT_EQ(yard.State("Tower"), "destroyed");
    EXPECT_EQ(yard.Object("Tower").Get<Weapon>(), nullptr);
    EXPECT_EQ(yard.Messages("ObjectEvent_Destroyed").size(), 1U);

    // Health above zero is enough to bring a destroyed tower back, with no step in between.
    yard.Attributes().SetHealth(30);
    EXPECT_EQ(yard.State("Tower"), "idle");
    EXPECT_EQ(yard.Clip(), "tower healthy");
}

TEST(Buildings, TheGatesShowTheirWearInBothLayersAndShake)
{
    Yard yard(drenchford::WateringCan());
    // Health only goes down from row to row. The values sit at the edges: 75 is still pristine and
    // 74 is not, and a remnant of 0.01 looks different from nothing at all.
    const std::pair<float, std::string> looks[] = {
        {75, "pristine"}, {74, "damaged"}, {25, "critical"}, {0.01F, "destruction"}, {0, "destroyed"}};
    // Read before the first blow, as the gates are shifted by each change that follows.
    const float restX = yard.Object("CastleGates/Foreground").Position().x;
    for (const auto& [health, look] : looks) {
        yard.Get<Attribute_Basic>("CastleGates").SetHealth(health);
        yard.Step();
        EXPECT_EQ(yard.Get<SpriteClips>("CastleGates/Foreground").CurrentClip(), look + " fg");
        EXPECT_EQ(yard.Get<SpriteClips>("CastleGates/Background").CurrentClip(), look + " bg");
        const float x = yard.Object("CastleGates/Foreground").Position().x;
        // One step after the change the gates must be off their place, but by no more than 0.2.
        EXPECT_NE(x, restX);
        EXPECT_NEAR(x, restX, 0.2);
    }
}

TEST(Buildings, ABucketLeaksInPlayUntilItIsFull)
{
    Yard yard(drenchford::LeakyBucket());
    yard.Attributes().SetWater(10);
    yard.Run(3.2s);
    yard.Level().Pause();
    yard.Run(5s);
    // Two units leaked away in the first 3.2 seconds. The five seconds spent in the pause cost
    // nothing.
    EXPECT_EQ(yard.Attributes().Water(), 8);

    yard.Level().Unpause();
    yard.Attributes().SetWater(30);
    yard.Run(5s);
    // Five seconds would have cost an open bucket some water, so a full one has stopped leaking.
    EXPECT_TRUE(yard.Get<Building_LeakyBucket>("LeakyBucket").IsFull());
}

TEST(Buildings, AScoreBucketMultipliesItsWater)
{
    Yard yard(drenchford::ScoreBucket());
    yard.Attributes().SetWater(4);
    // Four units of water count three times, and 12 appears in the score, on the bucket's label
    // and in the display without a step being run.
    EXPECT_EQ(yard.Level().GetScoreByType(LevelController::ScoreType::MISC), 12);
    EXPECT_EQ(yard.Words("ScoreBucket/PointsLabel"), "+ 12");
    EXPECT_EQ(yard.Words("HUD/Score/Value"), "12");
    yard.Run(2s);
    EXPECT_FALSE(yard.Shows("ScoreBucket/PointsLabel"));
}

TEST(Buildings, ASplashPutsTheCampfireOut)
{
    Yard yard(drenchford::Campfire());
    // A throw may miss or a balloon may burst in the pumping, so there are up to three tries. The
    // loop ends early if no balloon comes.
    for (int balloon = 0; balloon < 3 && yard.hand.WaitForBalloon(); ++balloon)
        if (yard.hand.PumpTo(3))
            yard.hand.FlickAt({0, -12});
    yard.Run(2s);
    EXPECT_EQ(yard.Clip(), "campfire destroyed");
}

TEST(Buildings, ATapOnTheBarracksSpendsItsWaterOnAGuard)
{
    Yard yard(drenchford::Barracks());
    yard.Attributes().SetWater(10);
    yard.TapAt(LauncherHand::Pixel({0, -12}));
    yard.Step(2);
    // The guard costs 8 of the 10 units, which leaves too little for a second one.
    EXPECT_EQ(yard.Attributes().Water(), 2);
    ASSERT_NE(Scene::FindFirst<Character_Blocker>(), nullptr);
    // The guard appears to the left of the barracks, which stand at 0, and the margin of 2 leaves
    // room for where exactly.
    EXPECT_NEAR(Scene::FindFirst<Character_Blocker>()->Object().Position().x, -4, 2);
}

} // namespace

} // namespace zelmo
