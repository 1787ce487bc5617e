/*
 * Passes presses on the reaction game's controls to the `TavikMinigame` among their parents, so
 * the controls must stay below it in the tree. The home button times a hold and asks for the
 * question, an answer reports whether it was right, and the timer shows the time left.
 */
#include "maze/minigame/TavikButtons.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maze/minigame/TavikMinigame.h"

namespace zelmo {
namespace {

TavikMinigame& GameOf(const Component& part)
{
    return *part.Object().GetInParents<TavikMinigame>();
}

} // namespace

void TavikButton::Reset()
{
    ButtonLabel->Object().SetActive(false);
    Correct = false;
    interactable = true;
}

void TavikButton::SetButton(std::string letter, bool correct)
{
    ButtonLabel->Object().SetActive(true);
    ButtonLabel->text = std::move(letter);
    Correct = correct;
}

void TavikButton::OnClick()
{
    GameOf(*this).ButtonPressed(Correct);
}

void TavikButtonHome::ResetState()
{
    interactable = true;
}

void TavikButtonHome::OnUpdate()
{
    TavikMinigame& game = GameOf(*this);
    // A hold starts on the change from up to down, so a finger that stays down through
    // `ResetState` must lift first.
    const bool wentDown = IsPressed() && !wasPressed;
    wasPressed = IsPressed();
    if (wentDown && interactable) {
        game.HomeButtonPressed();
        game.RandomizeButtonTime();
        buttonPressTime = 0;
        buttonDown = true;
    }

    // Letting go early drops the hold without a question; the next press draws a new time and
    // counts from 0.
    buttonDown = buttonDown && IsPressed();
    if (!buttonDown)
        return;
    buttonPressTime += Time::Delta();
    if (game.CheckButtonTime(buttonPressTime)) {
        game.StartTavikMinigame();
        interactable = false;
        buttonDown = false;
    }
}

void TavikAnswerTimer::OnUpdate()
{
    Get<Image>()->fillAmount = GameOf(*this).GetTimePercentageRemaining();
}

} // namespace zelmo
