/*
 * A tap claims the flag that all hourglasses share and starts this one's countdown, which opens
 * the blocker and releases the flag at its end. Each update also eases the two symbols towards the
 * sizes that fit the state.
 */
#include "maze/blockers/TimedBlocker.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "maze/SoundManager_PX.h"

namespace zelmo {
namespace {

constexpr float RunningScale = 0.5F;

void ScaleTowards(SceneObject& object, float scale)
{
    // Applied once per update: from 1 towards 0 the scale goes 0.9, 0.81, 0.729 and so on, ever
    // more slowly.
    constexpr float ShareOfTheWay = 0.1F;
    object.SetScale(Lerp(object.Scale(), Vec3(scale), ShareOfTheWay));
}

} // namespace

void TimedBlocker::OnStart()
{
    Blocker::OnStart();
    BlockedSprite->SetScale(0);
    CountdownImage->fillAmount = 0;
}

void TimedBlocker::OnPointerRelease()
{
    if (!TakesTaps() || timerActive || *BlockOtherTiles)
        return;
    SoundManager_PX::Play(SoundType_PX::Match_ALT);
    *BlockOtherTiles = true;
    timerActive = true;
    timer = Countdown;
}

void TimedBlocker::OnUpdate()
{
    const bool mustWait = *BlockOtherTiles && !timerActive;
    ScaleTowards(*BlockedSprite, mustWait ? 1 : 0);
    if (timerActive)
        CountDown();
    else
        ScaleTowards(*TimerSprite, mustWait ? 0 : 1);
}

void TimedBlocker::CountDown()
{
    timer -= Time::Delta();
    ScaleTowards(*TimerSprite, RunningScale);
    // With 2 of 8 seconds left a quarter is filled. The last step may pass zero, which the clamp
    // absorbs.
    CountdownImage->fillAmount = Clamp01(timer / Countdown);
    if (timer > 0)
        return;

    SoundManager_PX::Play(SoundType_PX::MultiTileRotate);
    Unfreeze();
    timerActive = false;
    *BlockOtherTiles = false;
}

} // namespace zelmo
