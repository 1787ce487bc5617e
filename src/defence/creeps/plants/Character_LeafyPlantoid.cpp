/*
 * Lets a plant collect water, grow by stages and swap its weapon at each of them. Water gained
 * adds up in growthWater until Grow() moves to the next stage, removes the old weapon and leaves
 * the new one in waitingWeapon. That template is installed on entering Idle or at the next update
 * that is not paused. Health below 0 leads to Destroyed, which disarms the plant.
 */
#include "defence/creeps/plants/Character_LeafyPlantoid.h"

#include "defence/launcher/weapons/Weapon.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/launcher/weapons/WeaponTrigger.h"

namespace zelmo {

void Character_LeafyPlantoid::InitStates()
{
    using Self = Character_LeafyPlantoid;
    AddState({.name = States::Idle, .OnStateBegin = &Self::InstallWaitingWeapon});
    AddState({.name = States::Destroyed,
              .OnStateBegin = &Self::DestroyedBegin,
              .OnStateEnd = &Self::DestroyedEnd});
}

void Character_LeafyPlantoid::OnStart()
{
    StagedPlantoid::OnStart();
    // The bar gets its range first, because setting the water below may already call ShowWater().
    ResetWaterBar(Stage().water.waterMax, 0);
    ApplyWaterSettings(Stage().water);
    waitingWeapon = Stage().weaponTemplate;
    GotoState(States::Idle);
}

void Character_LeafyPlantoid::OnUpdate()
{
    StagedPlantoid::OnUpdate();
    if (!paused)
        InstallWaitingWeapon();
}

void Character_LeafyPlantoid::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    ShowWater();
    growthWater += std::max(deltaWater, 0);
    // With waterToGrow at 10, gains of 6 and 5 make 11 and trigger growth; the extra 1 is dropped
    // as Grow() resets the count. Five entries end at index 4, so stage 4 grows no further.
    if (growthWater >= Stage().waterToGrow && growthStage + 1 < std::ssize(growthStages))
        Grow();
}

void Character_LeafyPlantoid::handleWaterAbsorbed(int waterAmount, Droplet& droplet)
{
    StagedPlantoid::handleWaterAbsorbed(waterAmount, droplet);
    Attr_character().AddHealth(static_cast<float>(waterAmount));
}

void Character_LeafyPlantoid::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    StagedPlantoid::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        GotoState(States::Destroyed);
}

void Character_LeafyPlantoid::Grow()
{
    // Stage and count change before ApplyWaterSettings(), whose initial water can call Grow()
    // again. The lines after it read the current stage afresh, so they fit the last one reached.
    ++growthStage;
    growthWater = 0;
    NotifyGrowthStageUpdate(growthStage, growthStage);
    ApplyWaterSettings(Stage().water);
    ResetWaterBar(Attr_character().waterMax, Attr_character().Water());
    RemoveWeapon();
    waitingWeapon = Stage().weaponTemplate;
}

void Character_LeafyPlantoid::InstallWaitingWeapon()
{
    if (!waitingWeapon)
        return;
    // Emptying waitingWeapon as it is taken makes the calls from OnUpdate() do nothing until the
    // next growth.
    const Template weapon = std::exchange(waitingWeapon, {});
    copyComponent<Weapon>(weapon);
    copyComponent<WeaponTrigger>(weapon);
    copyComponent<WeaponTargeter>(weapon);
}

void Character_LeafyPlantoid::RemoveWeapon()
{
    waitingWeapon = {};
    Remove<Weapon>();
    Remove<WeaponTrigger>();
    Remove<WeaponTargeter>();
}

void Character_LeafyPlantoid::DestroyedBegin()
{
    LeaveQueries();
    // This also clears waitingWeapon, so a weapon still waiting is not installed by a later
    // update.
    RemoveWeapon();
    Attr_character().waterRegenAmount = 0;
    SendDestroyedMessage();
    DisableColliders();
}

void Character_LeafyPlantoid::DestroyedEnd()
{
    EnableColliders(true);
    JoinQueries();
}

} // namespace zelmo
