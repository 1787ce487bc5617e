/*
 * Sets up the restaurant's sound service: a template whose builder adds the manager and chooses
 * its music, and a table that ties each effect to its sound path.
 */
#include "restaurant/SoundManager_TY.h"

namespace zelmo {

Template SoundManager_TY::MakeTemplate()
{
    // The settings are made inside the builder, so each object built from the template gets its
    // own manager with them.
    const auto build = [](SceneObject& object) {
        auto& manager = object.Add<SoundManager_TY>();
        manager.playEffects = true;
        manager.playBackgroundMusic = true;
        manager.backgroundLevelMusic = "restaurant/music_level";
        manager.backgroundEndLevelMusic = "restaurant/music_end_level";
        manager.backgroundMenuMusic = "restaurant/music_menu";
    };
    return {ObjectName, build};
}

// Every enumerator except `NONE` has an entry here. A new effect needs both an enumerator and a
// line in this table, since nothing derives the path from the name.
void SoundManager_TY::BuildTable()
{
    using enum RestaurantSound;
    AddSound(SushiPrep, "restaurant/SushiPrep");
    AddSound(DishAppear, "restaurant/DishAppear");
    AddSound(DishPickup, "restaurant/DishPickup");
    AddSound(DishWash, "restaurant/DishWash");
    AddSound(TimerTick, "restaurant/TimerTick");
    AddSound(CustomerSit, "restaurant/CustomerSit");
    AddSound(CustomerEat, "restaurant/CustomerEat");
    AddSound(CustomerLeave, "restaurant/CustomerLeave");
    AddSound(CustomerLeaveAngry, "restaurant/CustomerLeaveAngry");
    AddSound(CustomerRightDrink, "restaurant/CustomerRightDrink");
    AddSound(CustomerWrongDrink, "restaurant/CustomerWrongDrink");
    AddSound(MinigameStart, "restaurant/MinigameStart");
    AddSound(ResultBad, "restaurant/ResultBad");
    AddSound(ResultOk, "restaurant/ResultOk");
    AddSound(ResultGood, "restaurant/ResultGood");
    AddSound(PopupAppear, "restaurant/PopupAppear");
    AddSound(GenClick_01, "restaurant/GenClick_01");
}

} // namespace zelmo
