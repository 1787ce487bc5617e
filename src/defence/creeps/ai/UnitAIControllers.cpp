/*
 * Controllers that turn what stands on a unit's track into states for the unit. InitStates pairs
 * controller states with character states. AIUpdate then looks over a stretch of track and picks
 * one: engage an obstacle, idle or go on. A hit reaction changes the character's state behind the
 * controller's back, so the characters' events are wired to ForceDecision in OnStart. The flower's
 * controller has no states of its own and sets its character burning directly.
 */
#include "defence/creeps/ai/UnitAIControllers.h"

#include "defence/creeps/enemies/Character_Charger.h"
#include "defence/creeps/enemies/Character_Fighter.h"
#include "defence/creeps/enemies/Character_Puffer.h"
#include "defence/creeps/objects/Conditions.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/track/SegmentedTrackData.h"
#include "defence/creeps/track/Track.h"

namespace zelmo {

namespace {

// Tested with >=, so a puffer at 0.98 still flies and one at 0.99 dives, without having to reach
// exactly 1.
constexpr float DiveAlpha = 0.99F;

// Query filter that ignores the searching object: only the candidate's team counts.
bool IsCombustible(const TrackObject&, const TrackObject& candidate)
{
    return candidate.Attr_character().team == Team::Combustible;
}

} // namespace

void AIController_TrackCharacter::InitStates()
{
    AddDecision(States::Advance, Character::States::Walk);
    AddDecision(States::Idle, Character::States::Idle);
    AddDecision(States::Engaged, Character::States::Fight);
}

void AIController_TrackCharacter::OnStart()
{
    AIController::OnStart();
    // A character that is not a fighter has neither event, so the cast skips it and the controller
    // works without them.
    if (auto* fighter = dynamic_cast<Character_Fighter*>(character.Get())) {
        fighter->NotifyHitReactComplete.Add(*this, &AIController_TrackCharacter::ForceDecision);
        fighter->RequestAIDecision.Add(*this, &AIController_TrackCharacter::ForceDecision);
    }
    Start(FindBoundary());
}

Routine AIController_TrackCharacter::FindBoundary()
{
    // Until the next frame trackAlphaBoundary keeps its default of 1, whichever way the character
    // walks.
    co_await NextFrame();
    const SceneObject* boundary =
        trackBoundaryObjectName.empty() ? nullptr : Scene::Find(trackBoundaryObjectName);
    const Track* track = character->trackAttributes.track;
    // This needs both the named object and a track with data. Otherwise the boundary is the
    // track's end in the walking direction: 1 when ascending, 0 when descending.
    if (boundary && track && track->Data())
        trackAlphaBoundary = track->Data()->GetAxisIntersections(AxisX, boundary->Position().x);
    else
        trackAlphaBoundary = character->GetAscending() ? 1 : 0;
}

void AIController_TrackCharacter::AIUpdate()
{
    const auto obstacles = Query(MinEdge(), MaxEdge(), attackFilter);
    // The query spans the character's whole width, so it can also return things that the character
    // has already passed. Those are skipped here. If nothing else was found, the character goes on
    // without ShouldIdle being asked.
    const auto ahead = std::ranges::find_if(obstacles, [this](const SpatialQueryResult::Entry& obstacle) {
        return !character->isInFrontOf(obstacle.object->GetTrackAlpha());
    });
    if (ahead != obstacles.end())
        Engage(*ahead->object);
    else if (obstacles.empty() && ShouldIdle(MinEdge(), MaxEdge()))
        GotoState(States::Idle);
    else
        AdvanceIfAble();
}

void AIController_TrackCharacter::AdvanceIfAble()
{
    // Once past the boundary the character stays idle, but AIUpdate still looks for obstacles
    // first, so it can fight there.
    GotoState(character->isInFrontOf(trackAlphaBoundary) ? States::Idle : States::Advance);
}

void AIController_TrackCharacter::Engage(TrackObject& target)
{
    // The target has to be in the fight's data before the state changes, because the fight works
    // from that data. A new target replaces the old one.
    if (auto* fight =
            character->GetStateData<Character_Fighter::StateData_Fight>(Character_Fighter::States::Fight))
        fight->target = target.Object();
    GotoState(States::Engaged);
}

void AIController_Impala::InitStates()
{
    AddDecision(States::Advance, Character_Charger::States::Drive);
    AddDecision(States::Idle, Character::States::Idle);
    AddState({.name = States::Engaged,
              .OnStateBegin = [this] { character->GotoState(Character_Charger::States::Explode); },
              .OnStateEnd = [this] { GotoState(States::Advance); }});
}

void AIController_Impala::OnStart()
{
    AIController::OnStart();
    if (auto* charger = dynamic_cast<Character_Charger*>(character.Get()))
        charger->NotifyHitReactComplete.Add(*this, &AIController_Impala::ForceDecision);
    // Character_Charger::OnStart ends by going idle, so this has to run after it. In the other
    // order Idle would cut the spawn short.
    character->GotoState(Character::States::Spawn);
}

void AIController_Impala::AIUpdate()
{
    const float alpha = character->GetTrackAlpha();
    // The search starts at the charger's own position and not at its rear edge, so no test for
    // passed obstacles follows. Everything found is rammed together.
    if (const auto obstacles = Query(alpha, MaxEdge(), attackFilter); !obstacles.empty())
        Engage(obstacles);
    else if (ShouldIdle(alpha, MaxEdge()))
        GotoState(States::Idle);
    else
        Advance();
}

void AIController_Impala::Advance()
{
    // After a ram this controller is in "advance" already, while the charger has gone idle.
    if (IsInState(States::Advance) && character->IsInState(Character::States::Idle))
        ForceDecision();
    GotoState(States::Advance);
}

void AIController_Impala::Engage(const std::vector<SpatialQueryResult::Entry>& obstacles)
{
    // Targets are added before the state changes because ExplodeBegin empties the list as soon as
    // the ram starts.
    if (auto* ram =
            character->GetStateData<Character_Charger::StateData_Explode>(Character_Charger::States::Explode))
        for (const auto& obstacle : obstacles)
            ram->targets.emplace_back(obstacle.object->Object());
    GotoState(States::Engaged);
}

void AIController_Puffer::InitStates()
{
    AddDecision(States::Advance, Character_Puffer::States::Fly);
    AddDecision(States::Idle, Character::States::Idle);
    AddDecision(States::Spit, Character_Puffer::States::Spit);
    AddDecision(States::Dive, Character_Puffer::States::Dive);
}

void AIController_Puffer::OnStart()
{
    AIController::OnStart();
    if (auto* puffer = dynamic_cast<Character_Puffer*>(character.Get()))
        puffer->NotifyHitReactComplete.Add(*this, &AIController_Puffer::ForceDecision);
}

void AIController_Puffer::AIUpdate()
{
    GotoState(character->GetTrackAlpha() >= DiveAlpha ? States::Dive : States::Advance);
}

void AIController_FlowerPlantoid::AIUpdate()
{
    // A fire that the flower already carries settles it without a query. Otherwise one combustible
    // unit between its edges is enough.
    if (character->Get<Condition_Burning>() ||
        !Query(MinEdge(), MaxEdge(), {*character, IsCombustible}).empty())
        character->GotoState(Character_FlowerPlantoid::States::Burning);
}

const char* AIController_FlowerPlantoid::MissingManagerError() const
{
    return "No SpatialQueryManager object found in AIController_FlowerPlantoid";
}

} // namespace zelmo
