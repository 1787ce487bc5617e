/*
 * Loads the creep yard scene, taps its buttons and checks the units that result. The first half
 * looks at damage and movement on the tracks, the second at how many units of each kind have been
 * spawned.
 */
#include "CreepField.h"

namespace zelmo {
namespace {

TEST(CreepYard, ItsSpawnersRidersAndButtonsAllWork)
{
    AppPhone phone(AppOptions{.product = Product::Developer, .scene = "CreepYard"});
    const auto count = [&](const Template& unit) {
        // Units are counted by the start of their name, so copies with something added to the
        // template's name count too.
        return std::ranges::count_if(
            phone.Object(dimensions::GameplayLayerName).Children(),
            [&](const SceneObject* child) { return child->name.starts_with(unit.Name()); });
    };
    const auto& plant = phone.Get<TrackObject>("LeafyPlant").Attr_character();
    const float fullHealth = plant.Health();

    phone.Tap("Button_Spit");
    phone.Tap("Button_March");
    phone.Run(2s);
    EXPECT_EQ(plant.Health(), fullHealth - 5);
    EXPECT_LT(phone.Object("Blocker").Position().x, -5);
    EXPECT_GT(phone.Object("UpperRider").Position().x, -20);
    // Exact equality holds because both riders advance in step.
    EXPECT_EQ(phone.Object("LowerRider").Position().x, phone.Object("UpperRider").Position().x);

    phone.Run(4s);
    phone.Tap("Button_Erupt");
    phone.Step(4);
    EXPECT_EQ(count(units::Imp()), 2);
    EXPECT_EQ(count(units::Infantry()), 2);
    EXPECT_EQ(count(units::FireDude()), 1);
    EXPECT_EQ(count(units::Charger()), 2);
    EXPECT_EQ(count(units::Hank()), 0);
}

} // namespace
} // namespace zelmo
