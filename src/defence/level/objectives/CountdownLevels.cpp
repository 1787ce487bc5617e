/*
 * Runs levels against the clock. The base counts down during play and loses at zero, while each
 * derived level subscribes to its own objects' events as it starts and wins once all of them meet
 * its goal. The goals are tested only when such an event arrives, not every frame, and each
 * derived OnStart runs the base's first to set the clock.
 */
#include "defence/level/objectives/CountdownLevels.h"

#include "core/widgets/ProgressBar.h"
#include "defence/creeps/plants/Character_FlowerPlantoid.h"
#include "defence/creeps/plants/Character_PalmPlantoid.h"
#include "defence/level/buildings/Buckets.h"
#include "defence/level/objectives/LearnFillTarget.h"

namespace zelmo {

void LevelController_Countdown::OnCreate()
{
    LevelController::OnCreate();
    if (ProgressBar* bar = GetProgressBar(); bar && !bShowProgressBar)
        bar->Object().SetActive(false);
}

void LevelController_Countdown::OnStart()
{
    LevelController::OnStart();
    countdown = levelDuration;
    if (ProgressBar* bar = GetProgressBar())
        bar->addEvent(countdown, "default");
    // The bar starts later in this frame, and empties itself when it does.
    After(0, [this] { ShowTimeLeft(); });
}

void LevelController_Countdown::GameplayUpdate()
{
    LevelController::GameplayUpdate();
    // The last step can pass zero: with 0.01 seconds left and a frame of 0.03, the bar and the
    // listeners of OnTimerUpdate get -0.02 before the level is lost.
    countdown -= Time::Delta();
    ShowTimeLeft();
    if (countdown <= 0)
        Lose();
}

void LevelController_Countdown::ShowTimeLeft()
{
    if (ProgressBar* bar = GetProgressBar())
        bar->SetCurrentValue(countdown);
    OnTimerUpdate(countdown);
}

void LevelController_Flowers::OnStart()
{
    LevelController_Countdown::OnStart();
    // The list needs its full size before a handler can write to it. Each handler captures its
    // flower's index by value.
    bloomed.resize(flowers.size());
    for (std::size_t index = 0; index < flowers.size(); ++index) {
        const auto handler = [this, index] { HandleBloom(index); };
        flowers[index]->NotifyDance.Add(*this, handler);
        flowers[index]->NotifyRun.Add(*this, handler);
    }
}

void LevelController_Flowers::HandleBloom(std::size_t index)
{
    // Dancing and running both count as a bloom, and a flower that does both just sets the same
    // entry twice.
    bloomed[index] = true;
    if (std::ranges::count(bloomed, false) == 0)
        Win("You_win");
}

void LevelController_LeakyBucket::OnStart()
{
    LevelController_Countdown::OnStart();
    for (const auto& bucket : buckets)
        bucket->NotifyBucketFull.Add(*this, &LevelController_LeakyBucket::CheckBuckets);
}

LogList LevelController_LeakyBucket::GetObjectiveTypeInfo()
{
    LogList ids;
    for (const auto& bucket : buckets)
        ids.emplace_back(bucket->ObjectID());
    return DescribeObjective("Fill", std::move(ids));
}

void LevelController_LeakyBucket::CheckBuckets()
{
    // Every bucket has to be full at this moment; having been full earlier does not count. An
    // empty list would pass the test, but without a bucket no event brings control here.
    if (std::ranges::all_of(buckets, [](const auto& bucket) { return bucket->IsFull(); }))
        Win();
}

void LevelController_LearnFill::OnStart()
{
    LevelController_Countdown::OnStart();
    for (const auto& target : targets)
        target->NotifyToggle.Add(*this, &LevelController_LearnFill::CheckTargets);
}

void LevelController_LearnFill::CheckTargets()
{
    if (std::ranges::all_of(targets, [](const auto& target) { return target->IsComplete(); }))
        Win();
}

void LevelController_PalmPlantoid::OnStart()
{
    LevelController_Countdown::OnStart();
    for (const auto& palm : plantoids)
        palm->NotifyGrowthStageUpdate.Add(*this, &LevelController_PalmPlantoid::CheckPalms);
}

void LevelController_PalmPlantoid::CheckPalms()
{
    // A palm whose reference is empty counts as not grown, so the level cannot be won while one is
    // missing from the list.
    if (std::ranges::all_of(plantoids, [](const auto& palm) { return palm && palm->isFullyGrown(); }))
        Win();
}

} // namespace zelmo
