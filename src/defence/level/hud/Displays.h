#pragma once

#include "defence/level/LevelController.h"

namespace zelmo {

class Attribute_Basic;

/// Shows the level's score in its object's text.
class ScoreDisplay final : public Component {
public:
    std::string levelControllerObjectName = LevelController::ObjectName;

private:
    void OnCreate() override;
    void HandleScoreChange(int newScore, int change);
};

/// Shows the seconds left in its object's text. In a level without a time limit it hides its parent.
class TimerDisplay final : public Component {
public:
    std::string levelControllerObjectName = LevelController::ObjectName;

private:
    void OnCreate() override;
    void HandleTimerChange(float timeLeft);
};

/// Shows the level's name in its child "Text", over a sprite that fades when the intro begins.
class InfoPanel final : public Component {
public:
    float startingAlpha = 0.75F;
    float finishAlpha = 0.25F;
    int stepNum = 10;
    float stepDelay = 0.1F; ///< seconds

private:
    void OnStart() override;
    Routine Fade();
};

/// Shows an object's health in its own object's text.
class UI_Health final : public Component {
public:
    Ref<SceneObject> target; ///< its own object when not set
    std::string label_text = "none: ";

private:
    void OnStart() override;
    void Show(float health);
};

/// Marks a readout of the HUD. It has no behaviour.
class UI_Element final : public Component {};
/// Marks a lesson panel of the intro. It has no behaviour.
class TutorialLabel final : public Component {};

} // namespace zelmo
