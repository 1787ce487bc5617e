/*
 * Starts the spawners of one object, follows their states and the creeps they make, and hands
 * control on to the groups on child objects. OnCreate collects the spawners, and OnStart starts
 * only a group whose parent object has no controller. From then on, spawner states and tracked
 * deaths arrive at virtual hooks, through which the subclasses decide when to call
 * StartChildSpawners. That call starts the next level and ends this controller.
 */
#include "defence/creeps/spawners/SpawnerController.h"

#include "core/widgets/ProgressBar.h"
#include "defence/creeps/spawners/Spawner.h"
#include "defence/level/objectives/LevelController_Defense.h"
#include "engine/platform/Log.h"

namespace zelmo {

void SpawnerController::StartSpawners()
{
    for (Spawner* spawner : spawners)
        spawner->StartSpawning();
}

void SpawnerController::StartChildSpawners()
{
    // The condition for handing over can come true again, since each further tracked death runs
    // checkReady once more. Without this test the children would be started twice.
    if (IsDoomed())
        return;
    for (SpawnerController* child : ChildControllers())
        child->StartSpawners();
    Destroy();
}

void SpawnerController::NotifySpawn(Character& character)
{
    // With trackAllSpawns on, handleCreateCharacter already tracks the fire creatures. Tracking
    // them here too would count each of their deaths twice.
    if (!trackAllSpawns)
        trackCharacter(character);
}

void SpawnerController::trackCharacter(Character& character)
{
    // Entries are not removed when a creep dies. CountAlive sorts out the dead ones instead.
    spawns.emplace_back(character);
    character.Register_OnStateBegan(*this,
                                    [this](const StateMachine::State& state, const StateMachine::State*) {
                                        if (state.name == Character::States::Dead)
                                            HandleTrackedDeath();
                                    });
}

void SpawnerController::addProgressBarEvents()
{
    auto* level = Scene::Find<LevelController_Defense>("LevelController");
    if (!level)
        Log::Warning("Spawner Controller could not find level controller defense");
    ProgressBar* bar = level ? level->GetProgressBar() : nullptr;
    if (!bar)
        return;

    // Read before any event is added, because both events are placed relative to where the bar
    // ended. With an old maximum of 10 and 5 counted creeps, the group's event stands at 15.
    const float oldMax = bar->MaxValue();
    bar->addEvent(getProgressBarEventValue(oldMax), "default");
    bar->addEvent(getProgressBarIndicatorValue(oldMax, bar->MaxValue()), progressBarEventName);
    // Children come after this group's own events, so that their stretches of the bar follow on
    // from its own.
    for (SpawnerController* child : ChildControllers())
        child->addProgressBarEvents();
}

// Already at creation, because a parent group counts these spawners when it starts.
void SpawnerController::OnCreate()
{
    for (Spawner* spawner : Object().GetAll<Spawner>()) {
        spawners.emplace_back(spawner);
        spawner->Register_OnStateBegan(*this, &SpawnerController::handleSpawnerStateBegan);
    }
}

void SpawnerController::OnStart()
{
    const SceneObject* parent = Object().Parent();
    // A nested group waits for its parent's StartChildSpawners. It adds no events either, because
    // the top-level call already descends to it and a second call would add them twice.
    if (!parent || !parent->Get<SpawnerController>()) {
        StartSpawners();
        addProgressBarEvents();
    }
    if (trackAllSpawns)
        Character::OnCharacterCreate->Add(*this, &SpawnerController::handleCreateCharacter);
}

float SpawnerController::getProgressBarEventValue(float maxValue) const
{
    for (const Spawner* spawner : spawners)
        if (spawner->countsOnProgressBar)
            maxValue += static_cast<float>(spawner->GetTotalCreepsToSpawn());
    return maxValue;
}

int SpawnerController::CountAlive() const
{
    // An empty reference counts as no longer alive, just like a creep in the Dead state.
    const auto isAlive = [](const Ref<Character>& creep) {
        return creep && !creep->IsInState(Character::States::Dead);
    };
    return static_cast<int>(std::ranges::count_if(spawns, isAlive));
}

std::vector<SpawnerController*> SpawnerController::ChildControllers() const
{
    std::vector<SpawnerController*> controllers;
    // Looks one level down only. Deeper groups are reached when the children in turn ask for
    // theirs.
    for (const SceneObject* child : Object().Children())
        std::ranges::copy(child->GetAll<SpawnerController>(), std::back_inserter(controllers));
    return controllers;
}

void SpawnerController::handleCreateCharacter(Character& character)
{
    if (character.Attr_character().team == Team::Combustible)
        trackCharacter(character);
}

void SpawnerController::handleSpawnerStateBegan()
{
    // Runs at each state change of each spawner, so the hook fires once the last of them has
    // finished. A group without spawners gets no such call.
    if (std::ranges::all_of(spawners, [](const Ref<Spawner>& spawner) {
            return spawner->IsInState(Spawner::States::Finished);
        }))
        handleSpawnersFinished();
}

float SpawnerController_NumAlive::getProgressBarIndicatorValue(float, float newMax) const
{
    // Marks the point at which numAlive creeps remain: with a new maximum of 15 and numAlive 2,
    // the marker stands at 13.
    return newMax - static_cast<float>(numAlive);
}

Routine SpawnerController_NumAlive::HandOverWhenFewAreLeft()
{
    // With `trackAllSpawns` the last creep is tracked only once it has started.
    co_await NextFrame();
    co_await Until([&] { return CountAlive() <= numAlive; });
    StartChildSpawners();
}

void SpawnerController_NumDead::checkReady()
{
    // Deaths and delay may complete in either order, so both paths end in this test and the later
    // one triggers the handover.
    if (timeReady && deadCounter >= numDead)
        StartChildSpawners();
}

void SpawnerController_NumDead::OnStart()
{
    SpawnerController::OnStart();
    // The delay also runs in a nested group whose spawners are still waiting for the parent, so it
    // may be over before they start.
    if (delayTime > 0)
        Start(WaitOutDelay());
    else
        timeReady = true;
}

void SpawnerController_NumDead::HandleTrackedDeath()
{
    ++deadCounter;
    checkReady();
}

Routine SpawnerController_NumDead::WaitOutDelay()
{
    co_await Seconds(delayTime);
    timeReady = true;
    checkReady();
}

} // namespace zelmo
