#pragma once

#include "defence/level/director/SceneDirector.h"

namespace zelmo {

class AnimController;
class AnimController_Puppet;
class Controller_TutorialPanel;
class SignalEventListener;
class TextRenderer;

/// Waits.
class PauseEvent final : public SceneEvent {
public:
    float duration = 0; ///< seconds

private:
    void ActiveUpdate() override;
};

/// Has a puppet play its clips one after another.
class PuppetAnimationEvent final : public SceneEvent {
public:
    Ref<AnimController_Puppet> Puppet;
    std::vector<std::string> animsToPlay;

private:
    void ActiveBegin() override;
    void PlayNext();

    std::size_t currentAnim = 0;
};

/// Shows a text for a while, and then what was there before.
class DisplayTextEvent final : public SceneEvent {
public:
    std::string TextMeshName = "GlobalTextOverlay";
    std::string message = "Some Custom Text Here"; ///< a text key
    float duration = 3; ///< seconds, not counting those in which another event holds the timeline

private:
    void ActiveBegin() override;
    void ActiveUpdate() override;
    void ActiveEnd() override;

    Ref<TextRenderer> display;
    std::string oldString;
};

/// Moves an object to another's place. Each is given directly or by name.
class TranslationEvent final : public SceneEvent {
public:
    Ref<SceneObject> toMove;
    std::string toMoveName;
    Ref<SceneObject> toMoveTo;
    std::string toMoveToName;
    float duration = 0;              ///< seconds
    std::string transitionAnimation; ///< played on the way, if the object has an `AnimController`
    std::string endAnimation;        ///< played on arrival, and waited for

private:
    void OnStart() override;
    void ActiveBegin() override;
    void ActiveUpdate() override;
    void Arrive();

    Ref<AnimController> animController;
    Vec3 rate{0};
    Vec3 target{0};
    bool arrived = false;
};

/// Shows a slide panel until the player closes it.
class TutorialEvent final : public SceneEvent {
public:
    Ref<Controller_TutorialPanel> tutorialPanel;
    std::string tutorialPanelName; ///< a path, so that it reaches a panel that is switched off

private:
    void ActiveBegin() override;
    void HandlePanelComplete();
};

/// Starts play while the timeline goes on.
class GameStartEvent final : public SceneEvent {
    void ActiveBegin() override;
    void ActiveUpdate() override { Finish(); }
};

/// Activates a listener and waits for it.
class GenericSignalEvent final : public SceneEvent {
public:
    std::string listenerObjectName = "SubobjectiveText";
    float duration = 5; ///< seconds, for the listener

private:
    void ActiveBegin() override;
};

/// Moves the main camera along its track at an even pace.
class CameraEvent final : public SceneEvent {
public:
    float targetAlpha = 1;
    float duration = 1; ///< seconds

private:
    void ActiveBegin() override;
    void ActiveUpdate() override;

    Ref<Controller_CameraTrack> cameraTrack;
    float startAlpha = 0;
    float timeInActive = 0;
};

} // namespace zelmo
