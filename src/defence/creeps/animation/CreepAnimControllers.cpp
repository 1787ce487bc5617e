/*
 * Clip selection for creeps whose look depends on damage, fire or growth. A state or event handler
 * builds a clip name from the current condition and hands it to Play. Since Play drops earlier
 * listeners, a clip that is cut short never triggers its follow-up.
 */
#include "defence/creeps/animation/CreepAnimControllers.h"

#include "defence/creeps/enemies/Character_FirePrince.h"
#include "engine/draw/SpriteClips.h"
#include "engine/scene/Random.h"

#include <fmt/core.h>

namespace zelmo {

namespace {

constexpr float SmokeHealth = 0.75F;
constexpr float BurntOutHealth = 0.25F;

constexpr float ShortestBreakoutWait = 3;
constexpr float LongestBreakoutWait = 7;
constexpr std::string_view BreakoutRoutine = "waitForIdleBreakout";

} // namespace

std::string_view AnimController_Imp_ala::ClipFor(AnimType type) const
{
    // Both tables are indexed by AnimType, so their entries must keep the enum's order. Only the
    // drive and hit react clips differ between them.
    static constexpr std::string_view PristineAnimations[] = {
        "spawn", "drive_pristine", "explode", "hitreact_light_pristine", "idle_pristine", "destroyed"};
    static constexpr std::string_view DamagedAnimations[] = {
        "spawn", "drive_damaged", "explode", "hitreact_light_damaged", "idle_pristine", "destroyed"};
    return (IsDamaged ? DamagedAnimations : PristineAnimations)[static_cast<int>(type)];
}

void AnimController_Fire::Play(std::string_view animName)
{
    AnimController::Play(animName);
    currentAnim = animName;
    // Body and fire both start from zero, which keeps them in step.
    PlayFire(0);
}

void AnimController_Fire::OnCreate()
{
    AnimController::OnCreate();
    fireSprite = AddLayer("VFXSprite");
}

void AnimController_Fire::OnStart()
{
    if (auto* attributes = Get<Attribute_Character>())
        attributes->NotifyHealthUpdate.Add(*this, &AnimController_Fire::handleHealthChanged);
}

void AnimController_Fire::handleHealthChanged(Attribute_Basic& sender, float health, float)
{
    if (!fireSprite)
        return;
    // With a maximum of 100, health 76 keeps the fire, 75 turns it to smoke and 25 hides the
    // layer, since both limits belong to the lower band.
    const float left = health / sender.health_max;
    if (left > SmokeHealth) {
        animPrefix.clear();
    } else if (left > BurntOutHealth) {
        animPrefix = "smoke_";
        // The smoke takes over at the time the fire had reached, so the layer does not jump back
        // while the body's clip runs on.
        PlayFire(fireSprite->ClipTime());
    } else {
        fireSprite->visible = false;
    }
}

void AnimController_Fire::PlayFire(float fromTime)
{
    // "smoke_" and "idle" give "smoke_idle". If the layer lacks such a clip, it is left as it is.
    const std::string clip = animPrefix + currentAnim;
    if (fireSprite && fireSprite->HasClip(clip))
        fireSprite->Play(clip, fromTime);
}

void AnimController_FireDude_Face::SetFace(std::string face)
{
    currentFace = std::move(face);
    // The argument has been moved from, so the member is what gets played.
    Play(currentFace);
}

void AnimController_FirePrince::InitStates()
{
    for (const StateName name : {States::Spawn, States::Grow, States::Hitreact, States::Dying})
        AddState({.name = name, .OnStateBegin = [this, name] { PlayStageClip(name.Text()); }});
    // Leaving idle must end the wait, or the laughter would later replace another state's clip.
    AddState({.name = States::Idle, .OnStateBegin = &AnimController_FirePrince::Idle, .OnStateEnd = [this] {
                  StopRoutine(BreakoutRoutine);
              }});
    AddState({.name = States::Explode, .OnStateBegin = [this] { Play("explode"); }});
}

void AnimController_FirePrince::OnCreate()
{
    AnimController::OnCreate();
    firePrince = Get<Character_FirePrince>();
}

void AnimController_FirePrince::PlayStageClip(std::string_view name)
{
    // Stage 2 and "idle" give "2 idle".
    Play(fmt::format("{} {}", firePrince->GrowthStage(), name));
}

void AnimController_FirePrince::Idle()
{
    PlayStageClip("idle");
    Start(waitForIdleBreakout(), BreakoutRoutine);
}

Routine AnimController_FirePrince::waitForIdleBreakout()
{
    co_await Seconds(Random::Range(ShortestBreakoutWait, LongestBreakoutWait));
    // Any other state plays a clip of its own, which drops this listener.
    PlayStageClip("idlebreak");
    // Idle starts the next wait, so the breaks repeat for as long as he stays in the state.
    OnAnimComplete.Add(*this, &AnimController_FirePrince::Idle);
}

} // namespace zelmo
