#pragma once

#include "core/state/StateMachineObject.h"

namespace zelmo {

class Controller_CameraTrack;
class SceneDirector;

/// One step of a timeline. It is "idle" until its director makes it "active", and goes on to "complete" by a
/// rule of its own.
class SceneEvent : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Active{"active"};
        static constexpr StateName Complete{"complete"};
    };

    float triggerTime = 0; ///< seconds on the timeline
    bool pauseTimelineWhileActive = false;
    Ref<SceneDirector> Owner;

    bool Complete() const { return IsInState(States::Complete); }
    /// Once, when every event of the timeline is complete.
    virtual void OnSceneClose() {}

protected:
    virtual void ActiveBegin() {}
    virtual void ActiveUpdate() {}
    virtual void ActiveEnd() {}

    /// Completes the event if it is active.
    void Finish();
    /// Logs that the event lacks what it works on and completes it, so that the timeline goes on.
    void SkipForLackOf(std::string_view missing);
    /// Takes this frame's time off `seconds`, and says whether they have run out.
    static bool RunsOut(float& seconds);

private:
    void InitStates() final;
    void HoldTimeline(bool hold);
};

/// Runs the events on its object and below it as a timeline, and keeps the player off the camera meanwhile.
/// When all are complete it removes its object.
class SceneDirector final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Active{"active"};
    };

    Event<SceneDirector&> NotifySceneComplete;
    Event<SceneEvent&> NotifyTriggerEvent;

    void BeginScene() { GotoState(States::Active); }
    void PauseTimeline(bool pause) { timelinePaused = pause; }
    bool TimelinePaused() const { return timelinePaused; }

private:
    void InitStates() override;
    void OnStart() override;
    void ActiveBegin();
    void ActiveUpdate();
    void StartNextDueEvent();
    void CloseScene();

    std::vector<Ref<SceneEvent>> sceneDef;
    Ref<Controller_CameraTrack> cameraController;
    bool timelinePaused = false;
    float timer = 0;
};

} // namespace zelmo
