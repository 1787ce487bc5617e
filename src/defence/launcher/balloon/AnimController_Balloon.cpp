/*
 * Turns the balloon's events into animation states, clips, tweens and collider sizes. Volume sets
 * targetScale and a collision briefly sets targetStretch; GetBalancedScale joins the two, and the
 * scale tween carries the sprite there. Each entry of animationData becomes a state in which the
 * balloon hangs and swings, while LeaveIdle picks the clips before flight, burst or explode
 * begins. OnLateUpdate puts the dip and the hanging offset together into the positions of root and
 * sprite.
 */
#include "defence/launcher/balloon/AnimController_Balloon.h"

#include "defence/launcher/balloon/Balloon.h"
#include "defence/level/world/DFLayer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"

namespace zelmo {
namespace {

constexpr float LeastScale = 0.3F;
constexpr float SwingSeconds = 1;
constexpr Vec3 FxOffset{0, 0, -1};

constexpr float DeepestSquash = 0.4F; ///< of the scale
constexpr float SpeedOfDeepestSquash = 80;
constexpr float SquashSeconds = 0.4F;
constexpr float SideContactDegrees = 25; ///< a contact this near the x axis squashes along it

} // namespace

void AnimController_Balloon::InitStates()
{
    using Self = AnimController_Balloon;
    // Keeps a late stage or flight event from replacing an ending that is already shown.
    const auto onlyToReset = [](const State& next) { return next.name == States::Reset; };

    AddState({.name = States::Reset});
    // The states hold references to these entries and currentAnimationData points at one, so
    // animationData must not grow or be reordered after this.
    for (const AnimationData& data : animationData)
        AddState({.name = StateName::FromText(data.name),
                  .OnStateBegin = [this, &data] { IdleBegin(data); },
                  .OnStateEnd = &Self::IdleEnd});
    AddState({.name = States::Flight, .OnStateBegin = &Self::FlightBegin});
    AddState({.name = States::Explode,
              .OnStateBegin = [this] { PlayEnding(&AnimationData::explodeAnim); },
              .IsTransitionOutAllowed = onlyToReset});
    AddState({.name = States::Burst,
              .OnStateBegin = [this] { PlayEnding(&AnimationData::transitionFailureAnim); },
              .IsTransitionOutAllowed = onlyToReset});
}

void AnimController_Balloon::OnCreate()
{
    AnimController::OnCreate();
    body = Get<Body>();
    spriteRoot = Object().Find("SpriteRoot");
    UseSprite(Object().Find<SpriteClips>("SpriteRoot/Sprite"));
    // Returning here also leaves the balloon's events without handlers, among them the volume
    // handler, which uses the sprite without testing it.
    if (!sprite) {
        Log::Error("AnimController_Balloon: Missing animated sprite: {}", Object().name);
        SetEnabled(false);
        return;
    }
    sphereCollider = sprite->Get<SphereCollider>();
    if (!sphereCollider)
        Log::Info("AnimController_Balloon: Unable to find the sphere collider.");
    triggerCollider = Object().Find<SphereCollider>("Balloon_Trigger");
    if (!triggerCollider)
        Log::Error("AnimController_Balloon: Unable to find trigger collider in child.");

    if (fxSpriteTemplate) {
        // The child must have its name before AddLayer looks it up by path.
        sprite->Object().AddChild(fxSpriteTemplate).SetLocalPosition(FxOffset).name = "fx";
        fxSprite = AddLayer("SpriteRoot/Sprite/fx");
        fxSprite->visible = false;
    }

    if (auto* balloon = Get<Balloon>()) {
        // Binds a target state into a handler of the events' signature, so that three events can
        // share LeaveIdle.
        const auto entering = [this](StateName state) {
            return [this, state](Balloon&, const std::string& stageName) { LeaveIdle(state, stageName); };
        };
        balloon->OnVolumeUpdate.Add(*this, &AnimController_Balloon::Notify_BalloonVolumeUpdate);
        balloon->OnStageUpdate.Add(*this, &AnimController_Balloon::Notify_BalloonStageUpdate);
        balloon->OnBurst.Add(*this, entering(States::Burst));
        balloon->OnExplode.Add(*this, entering(States::Explode));
        balloon->OnFlight.Add(*this, entering(States::Flight));
    }
}

/// While it hangs the root is at the knot, however large the balloon. The dip moves the picture alone, so
/// that it never fights a drag or a throw for the balloon's place.
void AnimController_Balloon::OnLateUpdate()
{
    // At a scale of 2 the default offset is -2.5: the root goes up by 2.5 and the sprite down by
    // 2.5, so at angle 0 the picture stays centred on the object while turning the root swings it
    // from above. Out of the hanging states both offsets are 0 and only the dip remains.
    const Vec3 fromKnot = hanging ? idleOffset * sprite->scale.y : Vec3(0);
    spriteRoot->SetLocalPosition(dip - fromKnot);
    sprite->Object().SetLocalPosition(fromKnot);
    if (fxSprite)
        fxSprite->scale = sprite->scale;
}

void AnimController_Balloon::OnPause()
{
    AnimController::OnPause();
    for (const Tween& tween : {bounceTweener, idleAngleTweener, scaleTweener})
        tween.Pause();
}

void AnimController_Balloon::OnResume()
{
    AnimController::OnResume();
    for (const Tween& tween : {bounceTweener, idleAngleTweener, scaleTweener})
        tween.Play();
}

float AnimController_Balloon::ScaleFromVolume(float volume) const
{
    // Equal volumes would divide by zero. Otherwise, with scales 1 and 2 at volumes 3 and 27, a
    // volume of 15 gives 1.5.
    if (scaleMaxVolume == scaleMinVolume)
        return scaleMax;
    return Lerp(scaleMin, scaleMax, (volume - scaleMinVolume) / (scaleMaxVolume - scaleMinVolume));
}

Vec2 AnimController_Balloon::GetBalancedScale() const
{
    // Swapping the axes lets each one gain half of what the other loses: a scale of 1 with a
    // stretch of (-0.4, 0) gives (0.6, 1.2).
    const Vec2 across(targetStretch.y, targetStretch.x);
    return glm::max(targetScale + targetStretch - across / 2.0F, LeastScale);
}

void AnimController_Balloon::UpdateScale_Instant()
{
    // A tween still running would overwrite the scale set here.
    scaleTweener.Kill();
    if (sprite)
        sprite->scale = GetBalancedScale();
}

void AnimController_Balloon::UpdateScale_Interp(float duration)
{
    // The earlier tween is ended before the next begins, so that two of them do not write the
    // scale at once.
    scaleTweener.Finish();
    scaleTweener = Tween::To(*sprite, sprite->scale, GetBalancedScale(), duration).With(Ease::OutBounce);
}

void AnimController_Balloon::UpdateCollision()
{
    // Half the larger side becomes the radius for both colliders. Clips differ in size, so this
    // has to follow a change of clip as well as one of volume.
    const Vec2 extents = sprite->LocalBounds().Size() / 2.0F;
    for (SphereCollider* collider : {sphereCollider.Get(), triggerCollider.Get()})
        if (collider)
            collider->radius = std::max(extents.x, extents.y);
}

void AnimController_Balloon::OnCollisionEnter(const Contact& contact)
{
    const Vec3 towards = contact.point - body->WorldCentreOfMass();
    const auto direction = static_cast<float>(DFLayer::GetRotationFromDirection(towards));
    // Taking the remainder by 180 treats opposite sides alike and leaves 0 to 90 degrees: an
    // object at 0 touched at 170 is 10 degrees off the x axis and is squashed along it.
    const float offAxis = std::abs(std::remainder(Object().Angle() - direction, 180.0F));
    const int axis = offAxis < SideContactDegrees ? 0 : 1;
    const float force = Clamp01(glm::length(contact.relativeVelocity) / SpeedOfDeepestSquash);

    // The sprite jumps to the squashed shape, then the stretch is cleared so that the tween aims
    // at the round one. At a speed of 40 and a scale of 1, a contact along x gives (0.8, 1.1),
    // which bounces back to (1, 1). Left uncleared, the stretch would also distort the next volume
    // update.
    targetStretch[axis] = -DeepestSquash * force * sprite->scale[axis];
    UpdateScale_Instant();
    targetStretch[axis] = 0;
    UpdateScale_Interp(SquashSeconds);
}

void AnimController_Balloon::Notify_BalloonVolumeUpdate(Balloon&, float newVolume, float)
{
    // The tween reads targetScale when it is made, so the new value has to be in place first.
    targetScale = ScaleFromVolume(newVolume);
    UpdateScale_Interp(scaleInterpDuration);
    UpdateCollision();
}

void AnimController_Balloon::Notify_BalloonStageUpdate(Balloon&, const std::string& newStage,
                                                       const std::string&, bool)
{
    // A stage without clips has no state to enter. In flight a change of stage must not bring back
    // the hanging pose.
    if (GetAnimationDataForStage(newStage) && !IsInState(States::Flight))
        GotoState(StateName::FromText(newStage));
}

void AnimController_Balloon::LeaveIdle(StateName state, std::string_view stageName)
{
    // Looked up anew because stage changes in flight leave the pointer alone. It may become null,
    // which FlightBegin and PlayEnding allow for.
    currentAnimationData = GetAnimationDataForStage(stageName);
    GotoState(state);
}

const AnimController_Balloon::AnimationData*
AnimController_Balloon::GetAnimationDataForStage(std::string_view stageName) const
{
    const auto entry = std::ranges::find(animationData, stageName, &AnimationData::name);
    return entry == animationData.end() ? nullptr : &*entry;
}

void AnimController_Balloon::IdleBegin(const AnimationData& data)
{
    currentAnimationData = &data;
    hanging = true;
    // The idle clip follows the transition clip when there is one, or starts at once.
    if (data.transitionSuccessAnim.empty())
        PlayIdleAnim();
    else
        Play(data.transitionSuccessAnim, *this, &AnimController_Balloon::PlayIdleAnim);
    PlayFXAnim(data.fxAnim);
    SwingTo(idleAngle);
}

void AnimController_Balloon::IdleEnd()
{
    // PlayIdleAnim may still be called when a transition or fill clip ends, and does nothing once
    // this is false.
    hanging = false;
    idleAngleTweener.Kill();
    PlayFXAnim({});
    spriteRoot->SetLocalAngle(0);
}

void AnimController_Balloon::SwingTo(float angle)
{
    // Each swing starts its opposite on completion, so the chain runs until IdleEnd kills the
    // tween. The first one covers only half the arc, from 0 to the angle, in the same time.
    idleAngleTweener = Tween::Rotate(*spriteRoot, angle, SwingSeconds).With(Ease::InOutQuad);
    idleAngleTweener.OnComplete(*this, [this, angle] { SwingTo(-angle); });
}

void AnimController_Balloon::PlayIdleAnim()
{
    if (!hanging || currentAnimationData->idleAnim.empty())
        return;
    Play(currentAnimationData->idleAnim);
    UpdateCollision();
}

void AnimController_Balloon::PlayFXAnim(const std::string& animName)
{
    if (!fxSprite)
        return;
    // A name without a clip hides and stops the layer, so effects of the previous state do not
    // linger.
    fxSprite->visible = fxSprite->HasClip(animName);
    if (fxSprite->visible)
        fxSprite->Play(animName);
    else
        fxSprite->Stop();
}

void AnimController_Balloon::PlayFill()
{
    // Out of the hanging states the fill clip is left out, but the dip below still plays.
    if (hanging && !currentAnimationData->fillAnim.empty())
        Play(currentAnimationData->fillAnim, *this, &AnimController_Balloon::PlayIdleAnim);

    // Killing the old tween lets quick strokes each start again from the full offset.
    bounceTweener.Kill();
    dip = pumpBounceOffset;
    bounceTweener = Tween::To(*this, dip, Vec3(0), pumpBounceDuration).With(Ease::InQuint);
}

void AnimController_Balloon::FlightBegin()
{
    // These end before the early return, so a balloon without a flight clip also leaves with its
    // dip and scale tweens ended.
    bounceTweener.Finish();
    scaleTweener.Finish();
    if (!currentAnimationData || currentAnimationData->flightAnim.empty())
        return;
    Play(currentAnimationData->flightAnim);
    UpdateCollision();
    PlayFXAnim(currentAnimationData->flightFxAnim);
}

void AnimController_Balloon::PlayEnding(std::string AnimationData::*clip)
{
    // The effect goes even if the stage has no ending clip. The member pointer selects explodeAnim
    // or transitionFailureAnim.
    PlayFXAnim({});
    if (currentAnimationData && !(currentAnimationData->*clip).empty())
        Play(currentAnimationData->*clip);
}

} // namespace zelmo
