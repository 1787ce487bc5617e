/*
 * Implements the buckets: one that must be filled against a steady leak and one that turns caught
 * water into score. Both get their clips from the common base and react in handleWaterChanged,
 * while their per-frame updates run the leak and the cheering time. Each OnStart calls its base
 * first, since that sets up the meter and sprite used afterwards.
 */
#include "defence/level/buildings/Buckets.h"

#include "core/widgets/ProgressBar.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void Building_Bucket::OnStart()
{
    Building::OnStart();
    sprite = Object().Find<SpriteClips>("AnimatedSprite");
    Show("idle");
}

void Building_Bucket::Show(std::string_view clip)
{
    // A clip that is already playing is left alone, so repeated calls do not restart it.
    if (sprite && !sprite->IsPlaying(clip))
        sprite->Play(clip);
}

void Building_LeakyBucket::OnStart()
{
    Building_Bucket::OnStart();
    waterLeakTimer = waterLeakFrequency;
    if (auto* namedMeter =
            progressMeterName.empty() ? nullptr : Scene::Find<ProgressBar>(progressMeterName)) {
        waterMeter = namedMeter;
        // The base set up the bucket's own meter; the replacement needs its range and full mark
        // too.
        SetupWaterMeter();
    }
    if (!waterMeter)
        Log::Error("LeakyBucket isn't properly linked to a progress bar");
}

void Building_LeakyBucket::OnUpdate()
{
    Building::OnUpdate();
    if (paused)
        return;
    waterLeakTimer -= Time::Delta();
    if (waterLeakTimer > 0)
        return;
    Show("idle");
    Attr_character().SetWater(Attr_character().Water() - waterLeakAmount);
    // Adding the period keeps the overshoot: with a period of 1, a timer at -0.25 goes to 0.75, so
    // leaks do not drift later.
    waterLeakTimer += waterLeakFrequency;
}

void Building_LeakyBucket::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    Show(deltaWater > 0 ? "cheer" : "idle");
    if (IsFull()) {
        // Stops the leak for good, after which GetTypeInfo reports a leak amount of 0 as well.
        waterLeakAmount = 0;
        NotifyBucketFull(*this);
    }
}

LogList Building_LeakyBucket::GetTypeInfo() const
{
    LogTable info;
    info.Set("objectType", "LeakyBucket");
    info.Set("capacity", Attr_character().waterMax);
    info.Set("leakFrequency", waterLeakFrequency);
    info.Set("leakAmount", waterLeakAmount);
    return {info};
}

void Building_ScoreBucket::OnStart()
{
    Building_Bucket::OnStart();
    scoreKeeper = Scene::Find<LevelController>(LevelControllerObjectName);
    if (!scoreKeeper)
        Log::Error("ScoreBucket can't find a level controller to update score on, check the name given: {}",
                   LevelControllerObjectName);
    if (multiplierDisplay)
        multiplierDisplay->text = fmt::format("{}x", scoreMultiplier);
}

void Building_ScoreBucket::OnUpdate()
{
    Building::OnUpdate();
    if (!paused && idleCountdown.Tick())
        Show("idle");
}

void Building_ScoreBucket::handleWaterChanged(Attribute_Basic&, int, int deltaWater)
{
    if (deltaWater <= 0)
        return;
    // With a multiplier of 3, catching 2 units gives 6 points.
    const int points = deltaWater * scoreMultiplier;
    if (scoreKeeper)
        scoreKeeper->AddScore(points, LevelController::ScoreType::MISC);
    ShowScoreLabel(points);
    // Begun again at each catch, so the cheer lasts until idleDelay after the latest one.
    idleCountdown.Start(idleDelay);
    Show("cheer");
}

LogList Building_ScoreBucket::GetTypeInfo() const
{
    LogTable info;
    info.Set("objectType", "ScoreBucket");
    info.Set("multiplier", scoreMultiplier);
    return {info};
}

} // namespace zelmo
