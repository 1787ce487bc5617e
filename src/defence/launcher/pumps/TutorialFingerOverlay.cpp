/*
 * Shows and hides a hint that points to the pump. The base listens to the pump's control and
 * reports each new touch through PumpTouched, and the two derived hints decide when to appear: one
 * counts throws, the other time. The gates must hold both a staged pump control and, for the
 * counting hint, a contraption, as neither search is checked.
 */
#include "defence/launcher/pumps/TutorialFingerOverlay.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/launcher/pumps/PumpControllers.h"
#include "engine/draw/SpriteClips.h"
#include "engine/scene/Time.h"

namespace zelmo {

using State = StateMachine::State;

void TutorialFingerOverlay::OnStart()
{
    sprite = Get<SpriteClips>();
    sprite->visible = false;
    const auto notice = [this](const State& newState, const State*) {
        if (newState.name == Controller_StagedPump::States::Touch)
            PumpTouched();
    };
    Gates().GetInChildren<Controller_StagedPump>()->Register_OnStateBegan(*this, notice);
}

void TutorialFingerOverlay::OnPause()
{
    // A pause can come before OnStart has filled the reference.
    if (sprite)
        sprite->Pause();
}

void TutorialFingerOverlay::OnResume()
{
    if (sprite)
        sprite->Resume();
}

void TutorialFingerOverlay_NumThrows::OnStart()
{
    TutorialFingerOverlay::OnStart();
    auto& contraption = *Gates().GetInChildren<Contraption>();
    contraption.Register_OnStateBegan(*this, [this, &contraption](const State& newState, const State*) {
        if (newState.name == Contraption::States::Fire)
            CountThrow(contraption);
    });
}

void TutorialFingerOverlay_NumThrows::PumpTouched()
{
    sprite->visible = false;
    // Any touch of the pump starts the count over, even if the balloon does not grow from it.
    consecutiveStageOneBalloons = 0;
}

void TutorialFingerOverlay_NumThrows::CountThrow(const Contraption& contraption)
{
    constexpr int ThrowsUntilHint = 3;
    // A balloon must still be loaded when "fire" begins. Index 1 is the second stage; any other
    // one breaks the row, so throws at 1, 1, 2, 1 leave the count at 1.
    const bool small = contraption.Balloon_loaded()->GetCurrentStageIndex() == 1;
    consecutiveStageOneBalloons = small ? consecutiveStageOneBalloons + 1 : 0;
    // Once shown, the hint stays until the pump is touched; a bigger balloon resets the count but
    // does not hide it.
    if (consecutiveStageOneBalloons >= ThrowsUntilHint)
        sprite->visible = true;
}

void TutorialFingerOverlay_Timer::OnUpdate()
{
    // Set anew on each update, so a touch that zeroes the time also hides the finger at the next
    // one.
    sprite->visible = timeFromLastPump > timeOutTime;
    timeFromLastPump += Time::Delta();
}

} // namespace zelmo
