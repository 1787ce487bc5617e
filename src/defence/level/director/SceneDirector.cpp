/*
 * Plays a list of events by their trigger times. Each active update of the director advances the
 * timer, starts at most one due event and closes the scene when all are complete. An event may
 * hold the timeline while it is active, which stops the timer and further starts. Camera input is
 * withdrawn at the beginning and given back at the close.
 */
#include "defence/level/director/SceneDirector.h"

#include "defence/level/cameras/Controller_CameraTrack.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void SceneEvent::InitStates()
{
    const auto begin = [this] {
        // The hold comes first because ActiveBegin may finish the event at once. The other way
        // round, the release would precede the hold and the timeline would stay stopped.
        HoldTimeline(true);
        ActiveBegin();
    };
    const auto end = [this] {
        HoldTimeline(false);
        ActiveEnd();
    };
    AddState({.name = States::Idle});
    AddState({.name = States::Active,
              .OnStateBegin = begin,
              .OnStateUpdate = &SceneEvent::ActiveUpdate,
              .OnStateEnd = end});
    // Nothing leads out of this state, so an event runs once.
    AddState({.name = States::Complete, .IsTransitionOutAllowed = [] { return false; }});
    GotoState(States::Idle);
}

void SceneEvent::HoldTimeline(bool hold)
{
    if (pauseTimelineWhileActive && Owner)
        Owner->PauseTimeline(hold);
}

void SceneEvent::Finish()
{
    if (IsInState(States::Active))
        GotoState(States::Complete);
}

void SceneEvent::SkipForLackOf(std::string_view missing)
{
    Log::Error("The scene event {} cannot find {}", Object().name, missing);
    Finish();
}

bool SceneEvent::RunsOut(float& seconds)
{
    seconds -= Time::Delta();
    return seconds <= TimeTolerance;
}

void SceneDirector::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Active,
              .OnStateBegin = &SceneDirector::ActiveBegin,
              .OnStateUpdate = &SceneDirector::ActiveUpdate});
    GotoState(States::Idle);
}

void SceneDirector::OnStart()
{
    // The list is gathered once; events that are off at this point are left out and do not delay
    // the close.
    for (SceneEvent* event : Object().GetAllInChildren<SceneEvent>())
        if (event->IsOn())
            sceneDef.emplace_back(event);
    std::ranges::stable_sort(sceneDef, {}, [](const auto& event) { return event->triggerTime; });
}

void SceneDirector::ActiveBegin()
{
    cameraController = Controller_CameraTrack::OfMainCamera();
    if (cameraController)
        cameraController->UnRegisterInputEvents();
}

void SceneDirector::ActiveUpdate()
{
    if (timelinePaused)
        return;
    timer += Time::Delta();
    StartNextDueEvent();
    // This also holds for an empty list, so a scene without events closes on its first active
    // update.
    if (std::ranges::all_of(sceneDef, [](const auto& event) { return event->Complete(); }))
        CloseScene();
}

void SceneDirector::StartNextDueEvent()
{
    // The list is sorted, so this finds the earliest event still idle. Three events due at 0 start
    // on three separate updates.
    const auto due = std::ranges::find_if(sceneDef, [this](const auto& event) {
        return event->triggerTime <= timer && event->IsInState(SceneEvent::States::Idle);
    });
    if (due == sceneDef.end())
        return;
    SceneEvent& event = **due;
    // Must be set before the event becomes active, since its begin handler holds the timeline
    // through Owner.
    event.Owner = this;
    event.GotoState(SceneEvent::States::Active);
    NotifyTriggerEvent(event);
}

void SceneDirector::CloseScene()
{
    if (cameraController)
        cameraController->RegisterInputEvents();
    for (const auto& event : sceneDef)
        event->OnSceneClose();
    // Listeners receive the director, so they are told before its object is destroyed.
    NotifySceneComplete(*this);
    Object().Destroy();
}

} // namespace zelmo
