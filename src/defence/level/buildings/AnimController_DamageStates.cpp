/*
 * Turns a building's health into one of several damage bands and shows that band. The bands become
 * animation states, and each health update converts health to a percentage, picks the band and
 * enters the state of that name. Entering it plays the clips and particles, shifts the colliders
 * and sounds the entry effect. The same lookup serves callers that want a band's score.
 */
#include "defence/level/buildings/AnimController_DamageStates.h"

#include "defence/creeps/objects/Attributes.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/platform/Log.h"

namespace zelmo {

using DamageStateData = AnimController_DamageStates::DamageStateData;

void AnimController_DamageStates::InitStates()
{
    // The lookup takes the first band that reaches the percentage, so the bands must ascend; they
    // may be listed in any order.
    std::ranges::stable_sort(damageStateData, {}, &DamageStateData::healthPerc);
    // Each state's callback holds its own copy of the band, so later edits to the list do not
    // reach it.
    for (const DamageStateData& band : damageStateData)
        AddState({.name = StateName::FromText(band.name),
                  .OnStateBegin = [this, band] { DamageStateBegin(band); }});
}

void AnimController_DamageStates::OnStart()
{
    Get<Attribute_Basic>()->NotifyHealthUpdate.Add(*this, &AnimController_DamageStates::FollowHealth);
    // Shows the right band at once, without waiting for the first health change.
    FollowHealth();
}

const DamageStateData& AnimController_DamageStates::GetDamageStateDataForHealthPerc(float percent) const
{
    // The upper end belongs to the band: with ends at 0, 50 and 100, a value of 50 gives the
    // second band and 51 the third.
    for (const DamageStateData& band : damageStateData)
        if (percent <= band.healthPerc)
            return band;
    Log::Warning("{}: AnimController_DamageStates no damage state found for healthPerc: {}", Object().name,
                 percent);
    // Above the highest end, the lowest band is the answer. An empty list makes at() throw.
    return damageStateData.at(0);
}

const DamageStateData& AnimController_DamageStates::StateForHealth(const Attribute_Basic& attributes) const
{
    return GetDamageStateDataForHealthPerc(attributes.Health() / attributes.health_max * 100);
}

void AnimController_DamageStates::FollowHealth()
{
    GotoState(StateName::FromText(StateForHealth(*Get<Attribute_Basic>()).name));
}

void AnimController_DamageStates::DamageStateBegin(const DamageStateData& band)
{
    if (band.transitionInAnim.empty())
        PlayBandClip(band);
    else
        Play(band.transitionInAnim, *this, [this, band] { PlayBandClip(band); });

    for (const auto& effect : band.effects)
        for (ParticleEmitter* emitter : effect->Object().GetAllInChildren<ParticleEmitter>())
            emitter->Play();
    MoveCollider("Collision", band.collisionOffset);
    MoveCollider("Trigger", band.collisionOffset);
    SoundManager_DF::Play(band.stateEntrySound);
}

void AnimController_DamageStates::PlayBandClip(const DamageStateData& band)
{
    if (band.damageStateAnim.empty())
        Log::Warning("AnimController_DamageState:TransitionInComplete: State missing damageStateAnim: {}",
                     band.name);
    else
        Play(band.damageStateAnim);
}

void AnimController_DamageStates::MoveCollider(std::string_view childName, Vec3 offset)
{
    if (SceneObject* child = Object().Find(childName))
        child->SetLocalPosition(offset);
    else
        Log::Warning("AnimController_DamageStates:DamageStateBegin: Failed to find child object named {}. "
                     "Cannot apply collision offset.",
                     childName);
}

} // namespace zelmo
