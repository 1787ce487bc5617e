#pragma once

#include "maze/minigame/MinigameController.h"

namespace zelmo {

class TavikButton;
class TavikButtonHome;
class Text;

/// A test of choice reaction. The player holds the home button for a random time; then letters appear on an
/// arc, and the one vowel must be pressed in time. A mistake starts the attempt again.
class TavikMinigame final : public MinigameController {
public:
    /// In seconds.
    float ButtonTimeMin = 1;
    float ButtonTimeMax = 2;
    float AnswerTime = 2;
    int Choices = 4; ///< from 2 to 9, and no more than there are buttons
    Rect ButtonBounds;

    Ref<Text> TavikInstructions;
    Ref<TavikButtonHome> HomeButton;
    std::vector<Ref<TavikButton>> Buttons;
    Ref<Text> InstructionPrefix;
    Ref<Text> InstructionPrompt;
    Ref<Image> InstructionBubble;
    Ref<Image> InstructionBubbleBackground;
    Ref<Text> CorrectText;

    void StartMinigameTransition(FrozenBlocker& blocker) override;
    void Begin() override;

    void HomeButtonPressed();
    void RandomizeButtonTime();
    bool CheckButtonTime(float heldSeconds) const { return heldSeconds >= buttonTime; }
    /// Brings up the question.
    void StartTavikMinigame();
    void ButtonPressed(bool correct);
    void restartTavikGame() { Begin(); }
    float GetTimePercentageRemaining() const { return answerTime / AnswerTime; }

private:
    void OnUpdate() override;

    void LimitChoices();
    void LayOutButtons();
    void ShowPrompt();
    void SetQuestion();
    void StopAnswerTime();
    void completeTavikGame();

    float buttonTime = 0;
    float answerTime = 0;
    bool promptActive = false;
};

} // namespace zelmo
