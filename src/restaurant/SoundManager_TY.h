/*
 * Names the restaurant's sound effects and declares the manager that plays them, built on the
 * shared sound manager with these names as its keys.
 */
#pragma once

#include "core/sound/SoundManager.h"

namespace zelmo {

// `NONE` comes first, so a value-initialized effect is no sound.
enum class RestaurantSound {
    NONE,
    SushiPrep,
    DishAppear,
    DishPickup,
    DishWash,
    TimerTick,
    CustomerSit,
    CustomerEat,
    CustomerLeave,
    CustomerLeaveAngry,
    CustomerRightDrink,
    CustomerWrongDrink,
    MinigameStart,
    ResultBad,
    ResultOk,
    ResultGood,
    PopupAppear,
    GenClick_01,
};

/// The restaurant's effects, and its level, end-of-level and menu music.
class SoundManager_TY final : public SoundManager<SoundManager_TY, RestaurantSound> {
public:
    static constexpr auto ObjectName = "SoundManager_TY";

    static Template MakeTemplate();

private:
    void BuildTable() override;
};

} // namespace zelmo
