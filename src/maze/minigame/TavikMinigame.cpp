/*
 * Runs attempts at the reaction game as a loop. `Begin` resets the panel, a long enough hold of
 * the home button leads to `StartTavikMinigame`, and the ends of its two tweens show the prompt
 * and then the letters. From then on `OnUpdate` counts the answer time down. A wrong press or a
 * timeout goes back to `Begin`, while the right press shows praise and then calls `Complete`.
 */
#include "maze/minigame/TavikMinigame.h"

#include "core/text/Localizer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maze/RandomizeArray.h"
#include "maze/hud/Labels.h"
#include "maze/minigame/TavikButtons.h"

namespace zelmo {
namespace {

constexpr std::string_view Vowels = "AEIOU";
constexpr std::string_view Consonants = "BCDFGHJK";
constexpr int FewestChoices = 2;
// One vowel and the 8 consonants give 9 letters, so `SetQuestion` has one for every button in use.
constexpr int MostChoices = Consonants.size() + 1;
constexpr float BackingAtRest = 0.15F;
constexpr float BubbleSeconds = 0.5F;
constexpr float BubbleDelay = 0.25F;
constexpr float PraiseSeconds = 0.75F;

/// Takes over from whatever the image was doing, so that a question that was on its way never comes.
Tween Resize(Image& image, float scale, Ease ease)
{
    Tween::KillAll(image.Object());
    return Tween::Scale(image.Object(), scale, BubbleSeconds).With(ease);
}

std::string Shuffled(std::string_view letters)
{
    std::string shuffled(letters);
    Utility::RandomizeArray(shuffled);
    return shuffled;
}

} // namespace

void TavikMinigame::StartMinigameTransition(FrozenBlocker& blocker)
{
    MinigameController::StartMinigameTransition(blocker);
    InstructionBubble->Object().SetScale(0);
    InstructionBubbleBackground->Object().SetScale(BackingAtRest);
}

void TavikMinigame::Begin()
{
    MinigameController::Begin();
    // This comes before the layout, which spaces the buttons by the limited `Choices`.
    LimitChoices();
    LayOutButtons();
    HomeButton->ResetState();

    for (const auto& text : {CorrectText, InstructionPrefix, InstructionPrompt})
        text->Object().SetActive(false);
    InstructionPrompt->text.clear();
    Resize(*InstructionBubble, 0, Ease::InQuart);
    Resize(*InstructionBubbleBackground, BackingAtRest, Ease::InQuart);
    TavikInstructions->Object().SetActive(true);
    StopAnswerTime();
}

void TavikMinigame::LimitChoices()
{
    const int available = static_cast<int>(Buttons.size());
    if (Choices > available)
        Log::Warning("More choices than available buttons! Add more buttons or reduce number of choices");
    // The number of buttons wins over both limits: 12 choices with 5 buttons are clamped to 9 and
    // then cut to 5.
    Choices = std::min(std::clamp(Choices, FewestChoices, MostChoices), available);
}

void TavikMinigame::LayOutButtons()
{
    // At least 1, so that a single button does not divide by zero.
    const float gaps = static_cast<float>(std::max(Choices - 1, 1));
    for (int index = 0; index < std::ssize(Buttons); ++index) {
        const float along = static_cast<float>(index) / gaps;
        // The height is a parabola, 0 at both ends and 1 in the middle. Five choices have 4 gaps,
        // so the second button is at 0.25 with height 0.75, and the third at 0.5 with height 1.
        const Vec2 onArc{along, 4 * along * (1 - along)};
        Buttons[index]->Box().position = ButtonBounds.min + ButtonBounds.Size() * onArc;
        Buttons[index]->Object().SetActive(index < Choices);
        Buttons[index]->Reset();
    }
}

void TavikMinigame::HomeButtonPressed()
{
    TavikInstructions->Object().SetActive(false);
}

void TavikMinigame::RandomizeButtonTime()
{
    buttonTime = Random::Range(ButtonTimeMin, ButtonTimeMax);
}

void TavikMinigame::StartTavikMinigame()
{
    // The backing is full after 0.5 seconds and the bubble after 0.25 + 0.5 = 0.75, so the lead-in
    // stands for a quarter of a second before the letters come.
    Resize(*InstructionBubbleBackground, 1, Ease::OutCubic).OnComplete(*this, &TavikMinigame::ShowPrompt);
    Resize(*InstructionBubble, 1, Ease::OutCubic)
        .Delay(BubbleDelay)
        .OnComplete(*this, &TavikMinigame::SetQuestion);
}

void TavikMinigame::ShowPrompt()
{
    InstructionPrefix->Object().SetActive(true);
    InstructionPrompt->Object().SetActive(true);
    Localizer::Show(*InstructionPrefix, "Reaction_lead_in");
}

void TavikMinigame::SetQuestion()
{
    promptActive = true;
    LocalizeExclamation(*InstructionPrompt, "Vowel");

    const int correctPlace = Random::Integer(0, Choices);
    const char vowel = Shuffled(Vowels).front();
    std::string letters = Shuffled(Consonants);
    // The vowel pushes the later consonants back: at place 2, E turns "DKBGHCJF" into "DKEBGHCJF",
    // and 5 choices show D, K, E, B and G.
    letters.insert(letters.begin() + correctPlace, vowel);
    for (int index = 0; index < Choices; ++index)
        Buttons[index]->SetButton({letters[index]}, index == correctPlace);
}

void TavikMinigame::OnUpdate()
{
    if (!promptActive)
        return;
    answerTime -= Time::Delta();
    if (answerTime <= 0)
        restartTavikGame();
}

void TavikMinigame::ButtonPressed(bool correct)
{
    if (correct)
        completeTavikGame();
    else
        restartTavikGame();
}

void TavikMinigame::completeTavikGame()
{
    InstructionPrefix->text.clear();
    InstructionPrompt->text.clear();
    CorrectText->Object().SetActive(true);
    LocalizeExclamation(*CorrectText, "Correct");
    Resize(*InstructionBubbleBackground, 0, Ease::InQuart);
    // Without this the countdown would go on under the praise and restart a game that is won.
    StopAnswerTime();
    // A further tap during the praise could otherwise restart the attempt or complete it twice.
    // `Reset` turns the buttons on again.
    for (const auto& button : Buttons)
        button->interactable = false;
    After(PraiseSeconds, [this] { Complete(); });
}

void TavikMinigame::StopAnswerTime()
{
    promptActive = false;
    answerTime = AnswerTime;
}

} // namespace zelmo
