/*
 * Makes dishes on request and counts the uses that are left. makeDish creates a hidden dish and
 * enters the make state, and leaving that state reveals the dish. With a chef, the end of his
 * animation brings the station back to ready, and without one the next update does.
 */
#include "restaurant/floor/Station.h"

#include "engine/draw/SpriteRenderer.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Labels.h"
#include "restaurant/SoundManager_TY.h"
#include "restaurant/floor/Chef.h"
#include "restaurant/floor/Dish.h"

namespace zelmo {

void Station::InitStates()
{
    AddState({.name = States::Closed,
              .OnStateBegin = [this] { SetShown(false); },
              .OnStateEnd = [this] { SetShown(true); }});
    AddState({.name = States::Ready});
    AddState({.name = States::Make,
              .OnStateBegin = &Station::MakeBegin,
              .OnStateUpdate = &Station::MakeUpdate,
              .OnStateEnd = &Station::MakeEnd});
}

void Station::OnStart()
{
    // The limit comes from the level and must be set before the label is written.
    if (emotion == Emotion::MAX)
        numUsesAllowed = gameController->CurrentLevel().anyMoodUses;
    ShowUsesLeft();
    // A station that was closed before its start stays closed.
    if (!IsInState(States::Closed))
        GotoState(States::Ready);
}

void Station::OnUpdate()
{
    ActionTargetObject::OnUpdate();
    // Unlimited is -1 and would fail the first test alone. At 0 the station no longer reacts to
    // touches.
    const bool hasUsesLeft = numUsesAllowed > 0 || numUsesAllowed == Unlimited;
    if (!IsInState(States::Closed) && hasUsesLeft && WasTouched())
        gameController->notifyStationTouched(*this);
}

Dish& Station::makeDish()
{
    dishToMake = dishTemplate.Instantiate(Object().Find("dishPosition")->Position()).Get<Dish>();
    // The dish takes over the station's waypoint, so the waiter comes back here to fetch it.
    dishToMake->init(emotion, actionWaypoint);
    dishToMake->SetDrawingOrder(dishSortingOrder);
    dishToMake->SetDone(false);
    // The dish must be complete by now, as MakeBegin reports it and MakeEnd reveals it.
    GotoState(States::Make);
    SoundManager_TY::Play(RestaurantSound::SushiPrep);
    return *dishToMake;
}

void Station::MakeBegin()
{
    if (chefTemplate) {
        SceneObject& chef = chefTemplate.Instantiate();
        chef.Get<Chef>()->init(*this);
        // One above the station's own order, so that the chef is drawn in front of it.
        chef.Get<SpriteRenderer>()->order = Get<SpriteRenderer>()->order + 1;
    }
    GameDataTracker::Get().onMakeDishBegin(*this, *dishToMake);
}

void Station::MakeUpdate()
{
    // With a chef this does nothing, and notifyChefFinished ends the state instead.
    if (!chefTemplate)
        GotoState(States::Ready);
}

void Station::MakeEnd()
{
    dishToMake->SetDone(true);
    // A use is spent when the dish is done, not when it is started: 3 becomes 2, while -1 stays as
    // it is.
    if (numUsesAllowed != Unlimited)
        --numUsesAllowed;
    ShowUsesLeft();
    GameDataTracker::Get().onMakeDishEnd(*dishToMake);
}

void Station::SetShown(bool shown)
{
    Get<SpriteRenderer>()->visible = shown;
    Object().Find<Renderer>("Text")->visible = shown;
}

void Station::ShowUsesLeft()
{
    tepanyo::SetLabel(Object(), "Counter/Text", std::to_string(numUsesAllowed));
}

} // namespace zelmo
