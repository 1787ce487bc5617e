/*
 * Links a controller to a character and gives subclasses the queries on which they base decisions.
 * `OnCreate` takes possession, `OnStart` finds the query manager and builds the filters, and from
 * then on `OnUpdate` runs `AIUpdate` while the AI is enabled and not paused.
 */
#include "defence/creeps/ai/AIController.h"

#include "defence/creeps/objects/Character.h"
#include "defence/creeps/track/TrackObstacleData.h"
#include "engine/platform/Log.h"

namespace zelmo {

namespace {

bool ShouldAttack(const TrackObject& attacker, const TrackObject& candidate)
{
    // The candidate's own obstacle data decides, and an object without any is not attacked.
    return candidate.obstacleData && candidate.obstacleData->FilterOnTrackObject(attacker);
}

} // namespace

bool AIController::Possess(Character* victim)
{
    // The character may refuse, and then the previous one is kept.
    if (!victim || !victim->OnPossess(*this))
        return false;
    character = victim;
    return true;
}

void AIController::OnCreate()
{
    Controller::OnCreate();
    Possess(character ? character.Get() : Get<Character>());
}

void AIController::OnStart()
{
    Controller::OnStart();
    spatialQueryManager = SpatialQueryManager::Find();
    if (!spatialQueryManager)
        Log::Error("{}", MissingManagerError());
    // The filters need a character, so possession has to come first. `Possess` does not rebuild
    // them.
    idleFilter = GetIdleFilter();
    attackFilter = GetAttackFilter();
}

void AIController::OnUpdate()
{
    Controller::OnUpdate();
    if (AIEnabled && !paused)
        AIUpdate();
}

Filter AIController::GetAttackFilter() const
{
    return {*character, ShouldAttack};
}

void AIController::AddDecision(StateName name, StateName characterState)
{
    // `character` is read when the state begins, so the order goes to whichever one is possessed
    // then.
    AddState(
        {.name = name, .OnStateBegin = [this, characterState] { character->GotoState(characterState); }});
}

std::vector<SpatialQueryResult::Entry> AIController::Query(float startAlpha, float endAlpha,
                                                           const Filter& filter) const
{
    // Without a manager nothing is ever found, so `ShouldIdle` is false.
    if (!spatialQueryManager)
        return {};
    const SceneObject* track = character->GetTrackDataObject();
    return spatialQueryManager->findObjectsInTrackRegion(track, startAlpha, endAlpha, filter).objects;
}

bool AIController::ShouldIdle(float startAlpha, float endAlpha) const
{
    return idleFilter && !Query(startAlpha, endAlpha, *idleFilter).empty();
}

float AIController::MinEdge() const
{
    return SpatialQueryManager::getTrackObjectEdge(*character, true);
}

float AIController::MaxEdge() const
{
    return SpatialQueryManager::getTrackObjectEdge(*character, false);
}

} // namespace zelmo
