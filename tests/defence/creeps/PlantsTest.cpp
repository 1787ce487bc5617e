/*
 * Takes plants through growth, fire, knock-out and death in a simulated field and checks what
 * state they end in. A test places units, gives them water with Soak or takes health from them,
 * lets play time pass, and then reads states, clips, attributes and logged messages. Water
 * thresholds are tried one unit short and then met, so a limit that moves by one is noticed. A Ref
 * turns false when its object is destroyed, which is how the tests see a flower or a weapon
 * vanish. Healths, costs and points are taken from tuning::Rules(), so new balance numbers need no
 * change here.
 */
#include "CreepField.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/plants/Character_Blocker.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/Character_PalmPlantoid.h"
#include "defence/launcher/water/WaterAbsorber.h"
#include "defence/launcher/weapons/Weapon.h"
#include "engine/draw/SpriteClips.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Reads the bonus part of the score alone, so points of another type cannot blur what a flower
// earned.
int Bonus(CreepField& field)
{
    return field.Level().GetScoreByType(LevelController::ScoreType::BONUS);
}

TEST(Flower, CatchesFireIsPutOutBloomsAndRunsToSafety)
{
    CreepField field;
    const Ref<Character> flower = field.Place(units::Flower(), 0, 1);
    const auto& flames = field.Get<SpriteClips>("Flower/FireLayer");
    auto& imp = field.Release(units::Imp(), -8);

    ASSERT_TRUE(field.UntilState(*flower, Character_FlowerPlantoid::States::Burning));
    // With the imp gone it cannot add damage during the next 2.1 seconds, and the loss can be
    // checked as exactly 2.
    imp.Object().Destroy();
    field.Run(2.1s);
    EXPECT_TRUE(flames.visible);
    EXPECT_EQ(flower->Attr_character().Health(), tuning::Rules().flower.health - 2);

    field.DropBalloonOn(*flower, 1);
    EXPECT_FALSE(flower->Get<Condition_Burning>());
    EXPECT_FALSE(flames.visible);

    field.Soak(*flower, tuning::Rules().flowerWater);
    ASSERT_TRUE(field.UntilState(*flower, Character_FlowerPlantoid::States::Run));
    // Checked in Run, before Saved is reached: the points are paid for blooming, not for getting
    // away.
    EXPECT_EQ(Bonus(field), tuning::Rules().flower.points);
    ASSERT_TRUE(field.UntilState(*flower, Character_FlowerPlantoid::States::Saved));
    // A saved flower stays in the scene for a while; 2.1 seconds are enough for its object to be
    // destroyed and the Ref to turn false.
    field.Run(2.1s);
    EXPECT_FALSE(flower);
}

TEST(Flower, IsSafeFromPassingFireForASecondAndBurnsToDeathUnlogged)
{
    CreepField field;
    field.Place(units::FirePrince(), 3);
    const Ref<Character> flower = field.Place(units::Flower(), 0);

    // The looks at 0.9 and 1.1 seconds bracket the moment when the fire takes hold. The prince
    // stands 3 units away from the start, so distance does not explain the delay.
    field.Run(0.9s);
    EXPECT_EQ(flower->GetCurrentStateName(), "idle");
    field.Run(0.2s);
    EXPECT_EQ(flower->GetCurrentStateName(), "burning");
    EXPECT_FALSE(flower->ApplyCondition(units::BurningCondition())) << "one fire at a time";

    flower->Attr_character().SetHealth(0);
    ASSERT_TRUE(field.UntilState(*flower, Character_FlowerPlantoid::States::Dying, 1.1s));
    field.Run(2.1s);
    EXPECT_FALSE(flower);
    // Covers the whole run: neither catching fire nor dying may have logged a health message.
    EXPECT_THAT(field.Messages("ObjectEvent_HP"), testing::IsEmpty());
}

TEST(Flower, DancesForGoodAndAnIdleOneScoresAtVictory)
{
    CreepField field;
    // The cast is unchecked, so it relies on the template carrying a Character_FlowerPlantoid.
    auto& dancer = static_cast<Character_FlowerPlantoid&>(field.Place(units::DancingFlower(), 0));
    field.Place(units::Flower(), 10);
    field.Step(2);

    field.Soak(dancer, tuning::Rules().flowerWater);
    // The flower of the first test goes on to Run once it is grown; this one must still be dancing
    // after 5 seconds.
    field.Run(5s);
    EXPECT_EQ(dancer.GetCurrentStateName(), "dance");
    EXPECT_TRUE(dancer.IsGrown());

    field.Level().GotoState(LevelController::States::Victory);
    // One share belongs to the grown dancer, the other to the flower at 10, which was given no
    // water and is still paid.
    EXPECT_EQ(Bonus(field), 2 * tuning::Rules().flower.points);
}

TEST(LeafyPlant, GrowsIntoNewWeaponsShootsAndIsKnockedOutForGood)
{
    CreepField field;
    auto& plant = static_cast<StagedPlantoid&>(field.Place(units::LeafyPlant(), 10));
    std::vector<std::pair<int, int>> growths;
    plant.NotifyGrowthStageUpdate.Add(field, [&](int stage, int old) { growths.emplace_back(stage, old); });
    const Ref<Weapon> firstWeapon = plant.Get<Weapon>();
    ASSERT_TRUE(firstWeapon);

    // Entry 0 holds the water that leads from stage 1 to stage 2. One unit less must change
    // nothing, and the single unit after it completes the growth.
    field.Soak(plant, tuning::Rules().leafyStages[0].waterToGrow - 1);
    EXPECT_EQ(plant.GrowthStage(), 1);
    field.Soak(plant, 1);
    // A single notice is expected, and both of its arguments are the new stage 2, so a listener
    // cannot learn the former stage from the second one.
    EXPECT_THAT(growths, ElementsAre(Pair(2, 2)));
    field.Run(1s);
    // Growing destroys the weapon of the former stage, so nothing may hold on to a weapon across a
    // growth.
    EXPECT_FALSE(firstWeapon);
    EXPECT_EQ(plant.Get<SpriteClips>()->CurrentClip(), "2 idle");

    auto& hank = field.Release(units::Hank(), -5);
    // No balloon is thrown here, so a drop in Hank's health shows that the plant is shooting.
    EXPECT_TRUE(field.Until([&] { return hank.Attr_character().Health() < tuning::Rules().hank.health; }));
    ASSERT_TRUE(field.UntilState(plant, Character::States::Destroyed, 30s));
    EXPECT_FALSE(plant.Get<Weapon>());
    EXPECT_TRUE(field.UntilState(hank, Character::States::Walk));
    EXPECT_EQ(field.Messages("ObjectEvent_Destroyed").size(), 2) << "for its health and for its state";
}

TEST(Palm, GrowsWithItsTreeIntoAnObstacleForBiggerCreeps)
{
    CreepField field;
    field.Place(units::Palm(), 0, 1);
    // A palm consists of two named objects, roots and tree. The roots take the water and hold the
    // growth stage, so they are fetched by name.
    auto& roots = field.Get<Character_PalmPlantoid>("PalmRoots");
    auto& infantry = field.Release(units::Infantry(), -5);
    // Passing x 5 means that the infantry has walked through the palm at 0.
    ASSERT_TRUE(field.Until([&] { return infantry.Object().Position().x > 5; })) << "a seedling stopped it";

    // Four stages need three growths: entries 0 to 2 give the water for them, and entry 3
    // describes the full-grown palm.
    for (const auto& stage : std::span(tuning::Rules().palmStages).first(3))
        field.Soak(roots, stage.waterToGrow);
    EXPECT_TRUE(roots.isFullyGrown());
    EXPECT_FALSE(field.Shows("PalmRoots/ProgressBar"));
    EXPECT_EQ(roots.Attr_character().Health(), tuning::Rules().palmStages[3].health);
    EXPECT_EQ(field.Get<SpriteClips>("PalmTree").CurrentClip(), "stage4");
    // A full-grown palm has no use for water, so the unit must not be stored.
    field.Soak(roots, 1);
    EXPECT_EQ(roots.Attr_character().Water(), 0);

    EXPECT_TRUE(field.UntilState(field.Release(units::Infantry(), -6), Character::States::Fight, 3s));
}

TEST(Palm, IsKnockedOutRevivesAndDiesOnlyWithItsTree)
{
    CreepField field;
    field.Place(units::Palm(), 0);
    auto& roots = field.Get<Character_PalmPlantoid>("PalmRoots");
    // One point of health is left, so the imp knocks the roots out quickly.
    roots.Attr_character().SetHealth(1);
    auto& imp = field.Release(units::Imp(), -6);

    ASSERT_TRUE(field.UntilState(roots, Character_PalmPlantoid::States::Destroyed));
    EXPECT_TRUE(field.UntilState(imp, Character::States::Walk));
    // One unit short of revival the roots must still show the wilted clip; the next unit brings
    // back the clip of stage 1 and half of the health.
    field.Soak(roots, tuning::Rules().palmWaterToRevive - 1);
    EXPECT_EQ(roots.Get<SpriteClips>()->CurrentClip(), "FrontSprite_Wilted1");
    field.Soak(roots, 1);
    EXPECT_EQ(roots.Get<SpriteClips>()->CurrentClip(), "FrontSprite_Stage1");
    EXPECT_EQ(roots.Attr_character().Health(), tuning::Rules().palmRoots.health / 2);
    // The imp had gone back to walking when the roots fell. It must turn on them again within a
    // second, so revived roots count as an obstacle once more.
    EXPECT_TRUE(field.UntilState(imp, Character::States::Fight, 1s));

    // Without a living tree even plenty of water must not revive the roots: they end in "dead" and
    // do not grow.
    field.Get<Attribute_Basic>("PalmTree").SetHealth(-1);
    field.Soak(roots, 20);
    EXPECT_EQ(roots.GetCurrentStateName(), "dead");
    EXPECT_EQ(roots.GrowthStage(), 1);
}

TEST(BlockerPlant, RaisesOneBlockerAtATouchAndThenRests)
{
    CreepField field;
    auto& plant = static_cast<Character_BlockerPlantoid&>(field.Place(units::BlockerPlant(), 0, 3));
    const auto tapPlant = [&] { field.TapWorld(plant.GetBounds().Centre()); };

    field.Soak(plant, tuning::Rules().blockerCost - 1);
    tapPlant();
    EXPECT_FALSE(field.Shows("Blocker"));
    field.Soak(plant, 1);
    tapPlant();
    ASSERT_TRUE(field.Shows("Blocker"));
    // Raising the blocker spends the whole cost, and the absorber is switched off so that the
    // plant cannot save up for another while this one stands.
    EXPECT_EQ(plant.Attr_character().Water(), 0);
    EXPECT_FALSE(plant.Get<WaterAbsorber>()->IsEnabled());
    EXPECT_TRUE(field.UntilState(field.Release(units::Imp(), -8), Character::States::Fight));

    // The pause is longer than the 15 seconds in which the blocker must vanish afterwards. As it
    // still stands when play resumes, paused time does not count towards its end.
    field.PauseFor(20s);
    ASSERT_TRUE(field.Shows("Blocker"));
    ASSERT_TRUE(field.Until([&] { return !field.Shows("Blocker"); }, 15s));
    // The absorber is looked at one frame after the blocker has gone, which gives the plant an
    // update in which to notice.
    field.Step();
    EXPECT_TRUE(plant.Get<WaterAbsorber>()->IsEnabled());
    // The water is there again, so the refusal can come only from the cooldown, which has to run
    // out before the plant is ready.
    field.Soak(plant, tuning::Rules().blockerCost);
    EXPECT_FALSE(plant.CanPlaceBlocker());
    field.Run(Phone::Duration(tuning::Rules().blockerCooldown));
    EXPECT_TRUE(plant.CanPlaceBlocker());
}

} // namespace
} // namespace zelmo
