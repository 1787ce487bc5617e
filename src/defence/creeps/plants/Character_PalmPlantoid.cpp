/*
 * Drives the two halves of a palm, roots and tree, as separate characters joined by an event and a
 * pointer. The roots take the water: in Idle it heals and grows them, in Destroyed it counts
 * towards their revival. Each growth is announced through NotifyGrowthStageUpdate, which the tree
 * follows to change its own stage. Death runs the other way, as the tree sends its roots to Dead
 * when its health falls below 0.
 */
#include "defence/creeps/plants/Character_PalmPlantoid.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace zelmo {

void Character_PalmPlantoid::InitStates()
{
    using Self = Character_PalmPlantoid;
    AddState({.name = States::Idle});
    AddState({.name = States::Destroyed,
              .OnStateBegin = &Self::DestroyedBegin,
              .OnStateEnd = &Self::DestroyedEnd});
    AddState(
        {.name = States::Dead, .OnStateBegin = &Self::DeadBegin, .IsTransitionOutAllowed = &Self::Never});
}

void Character_PalmPlantoid::OnStart()
{
    StagedPlantoid::OnStart();
    ExchangeObstacleData(Stage().obstacleDataTemplate);
    ResetWaterBar(Stage().water.waterMax, 0);
    ApplyWaterSettings(Stage().water);
    GotoState(States::Idle);
}

void Character_PalmPlantoid::handleWaterChanged(Attribute_Basic&, int water, int deltaWater)
{
    const int gained = std::max(deltaWater, 0);
    if (IsInState(States::Destroyed)) {
        // Only gains count: with 10 required, 4 and then 6 revive the roots. The test on gained
        // keeps a drop in water from reviving them while the counter is full.
        deadWaterCounter += gained;
        if (gained > 0 && deadWaterCounter >= waterRequiredToRez)
            GotoState(States::Idle);
    } else if (IsInState(States::Idle)) {
        Drink(water, gained);
    }
    ShowWater();
}

void Character_PalmPlantoid::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    StagedPlantoid::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        GotoState(States::Destroyed);
}

void Character_PalmPlantoid::Drink(int water, int gained)
{
    auto& attributes = Attr_character();
    attributes.AddHealth(static_cast<float>(gained));
    if (water >= attributes.waterMax && !isFullyGrown())
        Grow();
    // Checked again after Grow(), so the growth that reaches the last stage empties the bar too.
    // From then on water only heals.
    if (isFullyGrown())
        attributes.SetWater(0);
}

void Character_PalmPlantoid::Grow()
{
    ++growthStage;
    ApplyWaterSettings(Stage().water);

    auto& attributes = Attr_character();
    // Health rises by as much as its maximum, which keeps the damage taken the same. At 12 of 20,
    // a new maximum of 30 gives 22 of 30.
    const float oldHealthMax = std::exchange(attributes.health_max, Stage().healthMax);
    attributes.AddHealth(attributes.health_max - oldHealthMax);

    ResetWaterBar(attributes.waterMax, attributes.Water());
    ExchangeObstacleData(Stage().obstacleDataTemplate);
    NotifyGrowthStageUpdate(growthStage, growthStage);
}

// The bar now measures progress towards revival, from 0 to waterRequiredToRez. The colliders stay
// as they are, unlike in DeadBegin().
void Character_PalmPlantoid::DestroyedBegin()
{
    LeaveQueries();
    deadWaterCounter = 0;
    Attr_character().SetWater(0);
    ResetWaterBar(waterRequiredToRez, 0);
    SendDestroyedMessage();
}

// Runs on any way out of Destroyed, also when the tree's death sends the roots to Dead. With a
// health_max of 20 and a share of 0.5 they come back with 10.
void Character_PalmPlantoid::DestroyedEnd()
{
    auto& attributes = Attr_character();
    JoinQueries();
    attributes.SetHealth(attributes.health_max * Stage().ressurectionHealthMod);
    attributes.SetWater(0);
    ResetWaterBar(attributes.waterMax, 0);
}

void Character_PalmPlantoid::DeadBegin()
{
    // Needed even after Destroyed, because DestroyedEnd() has just joined the queries again.
    LeaveQueries();
    DisableColliders();
}

void Character_PalmPlantoidTree::InitStates()
{
    using Self = Character_PalmPlantoidTree;
    AddState({.name = States::Idle});
    AddState(
        {.name = States::Dead, .OnStateBegin = &Self::DeadBegin, .IsTransitionOutAllowed = &Self::Never});
}

void Character_PalmPlantoidTree::OnCreate()
{
    ApplyStage();
    StagedPlantoid::OnCreate();
    // The roots are looked for under the common parent. Without them the tree logs an error, keeps
    // its first stage and dies alone.
    if (const SceneObject* parent = Object().Parent())
        roots = parent->GetInChildren<Character_PalmPlantoid>();
    if (roots)
        roots->NotifyGrowthStageUpdate.Add(*this, &Character_PalmPlantoidTree::FollowRoots);
    else
        Log::Error("Palm Plantoid Tree can't find it's roots (it isn't a sibling object?)");
}

void Character_PalmPlantoidTree::OnStart()
{
    StagedPlantoid::OnStart();
    GotoState(States::Idle);
}

void Character_PalmPlantoidTree::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    StagedPlantoid::handleHealthChanged(sender, health, healthDelta);
    if (health < 0)
        GotoState(States::Dead);
}

// The roots' stage is used as an index into the tree's own table, so that table needs at least as
// many entries as theirs; at() throws otherwise.
void Character_PalmPlantoidTree::FollowRoots(int newGrowthStage, int oldGrowthStage)
{
    growthStage = newGrowthStage;
    ApplyStage();
    NotifyGrowthStageUpdate(newGrowthStage, oldGrowthStage);
}

void Character_PalmPlantoidTree::ApplyStage()
{
    const StageData& stage = growthStages.at(growthStage);
    if (auto* canopyCollider = Object().Find<BoxCollider>("CanopyCollision"))
        canopyCollider->SetEnabled(stage.canopyCollisionEnabled);
    ExchangeObstacleData(stage.obstacleDataTemplate);
}

void Character_PalmPlantoidTree::DeadBegin()
{
    LeaveQueries();
    SendDestroyedMessage();
    DisableColliders();
    if (roots)
        roots->GotoState(Character_PalmPlantoid::States::Dead);
}

} // namespace zelmo
