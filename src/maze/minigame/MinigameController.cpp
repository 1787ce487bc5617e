/*
 * Runs the transitions into and out of a minigame and unfreezes the blocker it was started with.
 * StartMinigameTransition stores the blocker and fades the background in, then Begin shows the
 * contents under a white flash. Complete runs this backwards: a flash to white, the contents
 * hidden, the background faded, and then Unfreeze.
 */
#include "maze/minigame/MinigameController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "maze/blockers/FrozenBlocker.h"

namespace zelmo {
namespace {

constexpr Color ClearWhite = White.WithAlpha(0);
constexpr float FadeInSeconds = 0.75F;
constexpr float FlashSeconds = 0.25F;
constexpr float FadeOutDelay = 0.28F;
constexpr float FadeOutSeconds = 0.25F;

} // namespace

void MinigameController::OnCreate()
{
    background = Get<Image>();
    // Kept because the fades overwrite the colour, and FadeIn needs the original as its goal.
    backgroundColor = background->color;
}

void MinigameController::StartMinigameTransition(FrozenBlocker& blocker)
{
    associatedBlocker = blocker;
    Object().SetActive(true);
    HideChildren();
    FadeImage->Object().SetActive(true);
    FadeImage->color = ClearWhite;
    Start(FadeIn());
}

Routine MinigameController::FadeIn()
{
    background->color = ClearWhite;
    const Tween fade = Tween::Tint(*background, backgroundColor, FadeInSeconds).With(Ease::OutCubic);
    co_await fade;

    FadeImage->color = White;
    const Tween flash = Tween::Fade(*FadeImage, 0, FlashSeconds).With(Ease::InQuart);
    Begin();
    co_await flash;
    FadeImage->Object().SetActive(false);
}

void MinigameController::Begin()
{
    for (SceneObject* child : Object().Children())
        if (child != &FadeImage->Object())
            child->SetActive(true);
}

void MinigameController::Complete()
{
    Start(FadeOut());
}

Routine MinigameController::FadeOut()
{
    FadeImage->Object().SetActive(true);
    const Tween flash = Tween::Fade(*FadeImage, 1, FlashSeconds).With(Ease::InQuart);
    // Both tweens start together; the delay of 0.28 s outlasts the 0.25 s flash, so the background
    // begins to clear only after full white.
    const Tween fade =
        Tween::Tint(*background, ClearWhite, FadeOutSeconds).With(Ease::InQuart).Delay(FadeOutDelay);
    co_await flash;
    // Takes the white image away too, so that only the background is left to fade.
    HideChildren();
    co_await fade;
    Object().SetActive(false);
    associatedBlocker->Unfreeze();
}

void MinigameController::HideChildren()
{
    for (SceneObject* child : Object().Children())
        child->SetActive(false);
}

} // namespace zelmo
