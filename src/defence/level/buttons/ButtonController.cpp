/*
 * Links a button's press event to a job: the event calls Press, which sounds the tap and hands
 * over to the virtual OnPressed. The rollout variant collects its sliding children at start and
 * then runs their tweens forward or back, and the expanding variant drives that from two states. A
 * subclass that overrides OnStart has to call the rollout's own, or there is nothing to roll.
 */
#include "defence/level/buttons/ButtonController.h"

#include "defence/level/buttons/SpriteButton.h"
#include "engine/platform/Log.h"

namespace zelmo {

void ButtonController::Press()
{
    SoundManager_DF::Play(tapSound);
    OnPressed();
}

void ButtonController::OnEnable()
{
    if (auto* button = Get<SpriteButton>())
        button->OnPressed.Add(*this, &ButtonController::Press);
    else
        Log::Warning("ButtonController has no button");
}

// Undoes OnEnable, so that switching the component off and on leaves one handler, not two.
void ButtonController::OnDisable()
{
    if (auto* button = Get<SpriteButton>())
        button->OnPressed.Remove(*this);
}

void ButtonController::EnableButton(bool enable)
{
    if (auto* button = Get<SpriteButton>())
        button->SetEnabled(enable);
}

void ButtonController_Rollout::OnStart()
{
    constexpr float SlideSeconds = 0.5F;
    for (SceneObject* child : Object().Children()) {
        if (!child->name.ends_with("Rollout"))
            continue;
        // Read before slideTo(0) moves the child to the middle, since this is where the slide
        // ends.
        const Vec3 place = child->LocalPosition();
        const auto slideTo = [child, place](float share) {
            child->At(place.x * share, place.y * share, place.z);
        };
        slideTo(0);
        rollouts.push_back(
            {child, Tween::Between(*child, 0, 1, SlideSeconds, slideTo).With(Ease::InOutCubic).Pause()});
    }
    Roll(startRolledOut);
}

void ButtonController_Rollout::OnPressed()
{
    if (handleButtonPressed)
        Roll(!rolledOut);
}

void ButtonController_Rollout::Roll(bool out)
{
    rolledOut = out;
    for (const Rollout& rollout : rollouts) {
        out ? rollout.slide.PlayForward() : rollout.slide.PlayBackward();
        for (SpriteButton* button : rollout.object->GetAllInChildren<SpriteButton>())
            button->SetEnabled(out);
    }
}

void ButtonController_Expanding::InitStates()
{
    AddState({.name = States::Expanded, .OnStateBegin = [this] { RollOut(); }});
    AddState({.name = States::Contracted, .OnStateBegin = [this] { RollIn(); }});
}

void ButtonController_Expanding::OnStart()
{
    ButtonController_Rollout::OnStart();
    GotoState(States::Contracted);
}

void ButtonController_Expanding::OnPressed()
{
    ButtonController_Rollout::OnPressed();
    // The state's start has the last word on the direction, whatever the base's press has rolled.
    GotoState(IsInState(States::Expanded) ? States::Contracted : States::Expanded);
}

} // namespace zelmo
