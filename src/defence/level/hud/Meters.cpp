/*
 * Two HUD meters built as state machines. The progress bar moves its visible value towards the set
 * one while in Interp and rests in Idle once they meet; the star meter sets its stars' clips on
 * entering a state.
 */
#include "defence/level/hud/Meters.h"

#include "defence/creeps/animation/AnimController.h"
#include "engine/draw/SpriteClips.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace zelmo {

void UI_ProgressBar::InitStates()
{
    AddState({.name = States::Idle});
    AddState({.name = States::Interp, .OnStateUpdate = &UI_ProgressBar::InterpUpdate});
}

void UI_ProgressBar::OnStart()
{
    for (const char* part : {"background", "foreground"})
        if (!Object().Find<AnimController>(part))
            Log::Error("{}:Start: Unable to find {}.", Object().name, part);
}

void UI_ProgressBar::SetValue(float newValue)
{
    value = newValue;
    if (value != VisibleValue)
        GotoState(States::Interp);
}

void UI_ProgressBar::InterpUpdate()
{
    constexpr float NearEnough = 0.001F;
    // Each step closes a share of the remaining gap, so the value would creep closer without
    // arriving; the snap ends it.
    if (std::abs(value - VisibleValue) < NearEnough) {
        VisibleValue = value;
        GotoState(States::Idle);
    } else {
        // The clamp keeps a long frame from overshooting: at speed 4, 0.3 seconds would give a
        // share of 1.2.
        VisibleValue = Lerp(VisibleValue, value, Clamp01(interpSpeed * Time::Delta()));
    }
}

void AnimController_StarMeter::InitStates()
{
    for (std::size_t count = 0; count < States::Stars.size(); ++count)
        AddState({.name = States::Stars[count], .OnStateBegin = [this, count] { Light(count); }});
    GotoState(States::Stars.back());
}

void AnimController_StarMeter::Light(std::size_t count)
{
    for (std::size_t index = 0; index < stars.size(); ++index)
        stars[index]->Play(index < count ? "enabled" : "disabled");
}

} // namespace zelmo
