/*
 * Checks how a unit's health and water change over time, and how conditions and the tinter react
 * to them. The first case needs just the attributes on a plain object; the others place real units
 * in a CreepField. Times are chosen just before and just after an expected change, and pauses in
 * between must not count as play.
 */
#include "CreepField.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/objects/DamageTinter.h"

namespace zelmo {
namespace {

TEST(Attributes, RegenerateExceptAfterDamageAndInAPause)
{
    Phone phone([](Scene& scene) {
        auto& attributes = scene.Add("Unit").Add<Attribute_Basic>();
        attributes.health_regen = 5;
        attributes.healthRegenTimeoutAfterDamage = 2;
        attributes.waterRegenAmount = 4;
    });
    auto& attributes = phone.Get<Attribute_Basic>("Unit");

    // The drop to 50 counts as damage and holds regeneration back for 2 s, so nothing has been
    // healed after 1.9 s. Water is not held back, and comes 4 at a time.
    attributes.SetHealth(50);
    phone.Run(1.9s);
    EXPECT_EQ(attributes.Health(), 50);
    EXPECT_EQ(attributes.Water(), 4);

    attributes.OnPause();
    phone.Run(5s);
    attributes.OnResume();
    phone.Run(2.1s);
    // The 5 s of pause count for nothing. Of the 2.1 s after it, 0.1 s uses up the timeout and 2 s
    // heal 5 each: 50 + 10 = 60.
    EXPECT_NEAR(attributes.Health(), 60, 0.2);
    EXPECT_EQ(attributes.Water(), 10);

    phone.Run(10s);
    EXPECT_EQ(attributes.Health(), 100);
}

TEST(Burning, HurtsEachSecondOfPlayUntilEnoughWaterIsGained)
{
    CreepField field;
    auto& plant = field.Place(units::LeafyPlant(), 0);
    auto& attributes = plant.Attr_character();

    plant.ApplyCondition(units::BurningCondition());
    field.Run(2.1s);
    field.PauseFor(10s);
    EXPECT_EQ(attributes.Health(), 22);

    // Gains add up and losses are not subtracted. The water never goes above 2 here, yet the gain
    // after the drop to 0 puts the fire out.
    for (const int water : {1, 2, 0})
        attributes.SetWater(water);
    EXPECT_TRUE(plant.Get<Condition_Burning>());
    attributes.SetWater(1);
    EXPECT_FALSE(plant.Get<Condition_Burning>());
}

TEST(Slow, StacksAndIsUndoneByTheFactorThatItApplied)
{
    CreepField field;
    auto& imp = field.Release(units::Imp(), -30);
    auto* first = dynamic_cast<Condition_Slow*>(imp.ApplyCondition(units::SlowCondition()));
    imp.ApplyCondition(units::SlowCondition())->duration = 1;
    // Each condition halves the speed, so two of them leave a quarter.
    field.Step();
    EXPECT_FLOAT_EQ(imp.trackAttributes.speed, tuning::Rules().imp.speed / 4);

    // Changing the amount after it was applied must not alter the undoing. The second condition
    // ends after 1 s, which leaves a half, and the first then restores the full speed.
    first->slowAmount = 0.9F;
    field.Run(2s);
    EXPECT_FLOAT_EQ(imp.trackAttributes.speed, tuning::Rules().imp.speed / 2);
    field.Run(2s);
    EXPECT_FLOAT_EQ(imp.trackAttributes.speed, tuning::Rules().imp.speed);
}

TEST(DamageTinter, FlickersRedAndSettlesOnTheHealthThatIsLeft)
{
    CreepField field;
    auto& plant = field.Place(units::LeafyPlant(), 0);
    const auto& tinter = *plant.Get<DamageTinter>();

    plant.Attr_character().SetWater(1);
    EXPECT_EQ(tinter.CurrentColor(), tinter.absorbColor);
    plant.Attr_character().SetHealth(plant.Attr_character().health_max / 2);
    EXPECT_EQ(tinter.CurrentColor(), (Color{1, 0, 0, 1}));

    field.Run(0.55s);
    EXPECT_TRUE(tinter.IsInState(DamageTinter::States::Flicker));
    field.Run(0.15s);
    EXPECT_TRUE(tinter.IsInState(DamageTinter::States::Idle));
    // At half health, green and blue settle at 0.5 while red stays at 1.
    EXPECT_EQ(tinter.CurrentColor(), (Color{1, 0.5F, 0.5F, 1}));
}

} // namespace
} // namespace zelmo
