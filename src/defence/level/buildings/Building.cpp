/*
 * Gives buildings their shared behaviour and defines the campfire, tower and barracks on top of
 * it. Health drives the idle and destroyed states, and water is copied to the meter every frame.
 * Subclasses change what water or a loss of health does, then fall back on the base handlers. On
 * victory, the current damage band decides the points.
 */
#include "defence/level/buildings/Building.h"

#include "core/input/InputListener.h"
#include "core/widgets/ProgressBar.h"
#include "defence/creeps/spawners/Spawner.h"
#include "defence/launcher/weapons/Weapon.h"
#include "defence/launcher/weapons/WeaponTargeter.h"
#include "defence/launcher/weapons/WeaponTrigger.h"
#include "defence/level/buildings/AnimController_DamageStates.h"

namespace zelmo {

void Building::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Destroyed,
              .OnStateBegin = &Building::DestroyedBegin,
              .OnStateEnd = &Building::DestroyedEnd});
}

void Building::OnStart()
{
    TrackObject::OnStart();
    // The meter has to be found before it is set up; a building without one keeps null and the
    // later steps skip it.
    waterMeter = Object().GetInChildren<ProgressBar>();
    SetupWaterMeter();
    GotoState(States::Idle);
    Start(WatchDamageStates());
}

void Building::OnUpdate()
{
    TrackObject::OnUpdate();
    if (waterMeter)
        waterMeter->SetCurrentValue(static_cast<float>(Attr_character().Water()));
}

void Building::SetupWaterMeter()
{
    if (!waterMeter)
        return;
    const auto capacity = static_cast<float>(Attr_character().waterMax);
    waterMeter->Initialize(capacity, static_cast<float>(Attr_character().Water()), {});
    // Puts one mark on the bar, at full capacity.
    waterMeter->addEvent(capacity, "default");
}

Routine Building::WatchDamageStates()
{
    // The state that it starts in is no change.
    co_await NextFrame();
    if (auto* damageStates = Get<AnimController_DamageStates>())
        damageStates->Register_OnStateBegan(*this, &Building::SpawnDebris);
}

void Building::SpawnDebris()
{
    for (const ObjectLocationPair& pair : spawnOnStateChangeList)
        pair.SpawnUnder(Object());
}

void Building::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    // Follows health both ways: a destroyed building that gets health back returns to idle, which
    // runs DestroyedEnd.
    GotoState(health > 0 ? States::Idle : States::Destroyed);
    TrackObject::handleHealthChanged(sender, health, healthDelta);
}

void Building::DestroyedBegin()
{
    LeaveQueries();
    OnBuildingDestroyed();
    EnableColliders(false);
    SendDestroyedMessage();
}

// Undoes the collider and query changes of DestroyedBegin in reverse order; the message already
// sent stands.
void Building::DestroyedEnd()
{
    EnableColliders(true);
    JoinQueries();
}

// A building without damage states adds no points.
void Building::handleVictory()
{
    if (auto* damageStates = Get<AnimController_DamageStates>())
        IncreaseScore(damageStates->StateForHealth(Attr_character()).scoreValue, victoryScoreBucket);
}

// Water puts the fire out by taking away as much health as the water held.
void Building_Campfire::handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater)
{
    if (deltaWater <= 0)
        return;
    sender.AddHealth(-static_cast<float>(water));
    // Emptied so that each splash counts once: 3 and then 2 units cost 3 and then 2 health, not 3
    // and then 5. The drop this causes is no gain, so the test above ignores it.
    sender.SetWater(0);
}

void Building_Tower::handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta)
{
    if (health <= 0) {
        // Taken before the base handler enters the destroyed state. Get yields null for a part the
        // tower lacks, hence the check in the loop.
        const std::initializer_list<Component*> arms{Get<Weapon>(), Get<WeaponTargeter>(),
                                                     Get<WeaponTrigger>()};
        for (Component* part : arms)
            if (part)
                part->Destroy();
    }
    Building::handleHealthChanged(sender, health, healthDelta);
}

void Building_Barracks::OnStart()
{
    Building::OnStart();
    if (auto* listener = Get<InputListener>())
        listener->OnFingerDown.Add(*this, &Building_Barracks::ReleaseUnit);
}

// Marks the bar at the cost of each unit on offer instead of only at the top, so the player sees
// when one is affordable. Units of equal cost add equal entries.
void Building_Barracks::SetupWaterMeter()
{
    if (!waterMeter)
        return;
    std::vector<float> costs;
    for (const Spawner_Points* spawner : Object().GetAll<Spawner_Points>())
        for (const auto& unit : spawner->spawnList)
            costs.push_back(static_cast<float>(unit.cost));
    waterMeter->Initialize(static_cast<float>(Attr_character().waterMax),
                           static_cast<float>(Attr_character().Water()), costs);
}

void Building_Barracks::DestroyedBegin()
{
    Building::DestroyedBegin();
    // Stored water is lost with the building and cannot pay for units after a recovery.
    Attr_character().SetWater(0);
}

void Building_Barracks::handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater)
{
    // Spending water on a unit is a negative change and so leaves health alone.
    if (deltaWater > 0)
        sender.AddHealth(static_cast<float>(water));
}

bool Building_Barracks::ReleaseUnit()
{
    // A unit that was made during a pause would not stand still.
    if (auto* spawner = Get<Spawner_Points>(); spawner && !paused)
        Attr_character().SetWater(spawner->Spawn(Attr_character().Water()));
    // The answer is true even when nothing was released, as in a pause or without a spawner.
    return true;
}

} // namespace zelmo
