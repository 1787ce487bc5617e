/*
 * A tap on a closed shutter refills the time that all shutters share, opens each one in the scene
 * and reports their tiles. The tapped one alone counts that time down in its updates, while each
 * open one shows it. When the time is up, the counting one closes them all, unless a transition or
 * a queued path update holds that back.
 */
#include "maze/blockers/HiddenBlocker.h"

#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "maze/GameController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/SoundManager_PX.h"
#include "maze/grid/Tile.h"

#include <fmt/format.h>

namespace zelmo {

void HiddenBlocker::OnStart()
{
    Blocker::OnStart();
    CountdownImage->fillAmount = 0;
}

void HiddenBlocker::OnPointerRelease()
{
    if (!TakesTaps())
        return;
    *CurrentTime = GameController_PX::Instance->HiddenBlockerTime;
    original = true;

    std::vector<std::string> shown;
    for (HiddenBlocker* blocker : Scene::FindAll<HiddenBlocker>()) {
        blocker->BeginCountdown();
        // Read after `BeginCountdown`, so that the message holds the rotations that follow the
        // scramble.
        shown.push_back(fmt::format("{},{}", blocker->GetParent().GetID(), blocker->GetParent().Rotations));
    }
    const std::string state = fmt::format("{}", fmt::join(shown, "|"));
    QueueLevelMessage<LevelEvent_HiddenArea_Reveal>(GetParent().GetID(), *CurrentTime, state);
    SoundManager_PX::Play(SoundType_PX::MultiTileRotate);
}

void HiddenBlocker::BeginCountdown()
{
    constexpr float GrowSeconds = 0.25F;
    if (!GetParent().CannotRotate)
        GetParent().RotateSnap(Random::Integer(0, QuartersPerTurn));
    Unfreeze();
    Tween::Scale(CountdownImage->Object().SetScale(0), 1, GrowSeconds).With(Ease::InQuart);
}

void HiddenBlocker::EndCountdown()
{
    SoundManager_PX::Play(SoundType_PX::MultiTileRotate);
    // A closed shutter no longer updates its image, so the last fill would stay visible without
    // this.
    CountdownImage->fillAmount = 0;
    Refreeze();
}

void HiddenBlocker::OnUpdate()
{
    if (original)
        CountDown();
    // With 6 of 8 seconds left the fill is 0.75. The time can fall below zero while closing is
    // held back, hence the clamp.
    if (!IsFrozen())
        CountdownImage->fillAmount = Clamp01(*CurrentTime / GameController_PX::Instance->HiddenBlockerTime);
}

void HiddenBlocker::CountDown()
{
    *CurrentTime -= Time::Delta();
    // A tap in the last moment still gets its search.
    const GameController_PX& controller = *GameController_PX::Instance;
    if (*CurrentTime > 0 || controller.IsTransitioning() || controller.IsPathUpdateQueued())
        return;

    for (HiddenBlocker* blocker : Scene::FindAll<HiddenBlocker>())
        blocker->EndCountdown();
    original = false;
    QueueLevelMessage<LevelEvent_HiddenArea_Hidden>();
}

} // namespace zelmo
