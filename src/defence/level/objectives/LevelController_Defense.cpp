/*
 * Ends a level by two separate paths. OnCreate collects the gates and the spawners, and OnStart
 * then subscribes to the gates, so FindGates has to run in the earlier step. From there a loss
 * arrives as an event from the gates, while a win is tested for in every GameplayUpdate.
 */
#include "defence/level/objectives/LevelController_Defense.h"

#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/spawners/SpawnerController.h"
#include "defence/level/buildings/CastleGates.h"
#include "engine/platform/Log.h"

namespace zelmo {

void LevelController_Defense::OnCreate()
{
    LevelController::OnCreate();
    FindGates();
    if (SceneObject* spawners = FindRequired(spawnerObjectName))
        for (SpawnerController* controller : spawners->GetAllInChildren<SpawnerController>())
            spawnerControllers.emplace_back(controller);
    if (spawnerControllers.empty())
        Log::Warning("LevelController_Defense cannot find a wave spawner in the level");
}

void LevelController_Defense::FindGates()
{
    SceneObject* gates = FindRequired(castleGatesObjectName);
    castleGates = gates ? gates->Get<CastleGates>() : nullptr;
    if (gates && !castleGates)
        Log::Error("{} doesn't have a CastleGates component attached to it but LevelController_Defense is "
                   "trying to use it as a CastleGates",
                   castleGatesObjectName);
}

void LevelController_Defense::OnStart()
{
    LevelController::OnStart();
    if (castleGates)
        castleGates->OnBuildingDestroyed.Add(*this, &LevelController_Defense::HandleGatesDestroyed);
    else
        Log::Error("LevelController_Defense has no reference to a Castle Gates object and thus doesn't know "
                   "how to lose the level");
}

void LevelController_Defense::HandleGatesDestroyed()
{
    // Set ahead of Lose, so that Outcome() already answers "failure" if it is asked while the loss
    // is handled.
    gatesDead = true;
    Lose("You_lose");
}

void LevelController_Defense::GameplayUpdate()
{
    LevelController::GameplayUpdate();
    // References that test false are dropped here, and nothing refills the list after OnCreate.
    // Once the last one is gone, only a burning flower holds back the win, and the test is
    // repeated on the next update.
    std::erase_if(spawnerControllers, [](const auto& controller) { return !controller; });
    if (spawnerControllers.empty() && !IsAFlowerBurning())
        Win("You_win");
}

bool LevelController_Defense::IsAFlowerBurning() const
{
    const SceneObject* layer = Scene::Find(gameplayLayerName);
    // A missing layer counts as no burning flower.
    return layer &&
           std::ranges::any_of(layer->GetAllInChildren<Character_FlowerPlantoid>(), [](const auto* flower) {
               return flower->IsInState(Character_FlowerPlantoid::States::Burning);
           });
}

LogList LevelController_Defense::GetObjectiveTypeInfo()
{
    return DescribeObjective("Defense", castleGates ? LogList{castleGates->ObjectID()} : LogList{});
}

} // namespace zelmo
