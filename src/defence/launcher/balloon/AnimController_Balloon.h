#pragma once

#include "defence/creeps/animation/AnimController.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Balloon;
class Body;
class SphereCollider;

/// Shows what happens to the balloon on its object: it swings while it waits, swells with its volume, dips at
/// each stroke and is squashed by what it touches. It also keeps the balloon's colliders at the size shown.
///
/// The sprite and the solid collider are on the child "SpriteRoot/Sprite".
class AnimController_Balloon final : public AnimController {
public:
    struct States {
        static constexpr StateName Flight{"flight"};
        static constexpr StateName Reset{"reset"};
        static constexpr StateName Explode{"explode"};
        static constexpr StateName Burst{"burst"};
    };

    /// The clips of one stage. An empty name plays nothing.
    struct AnimationData {
        std::string name = "fillState"; ///< that of the balloon's stage
        std::string idleAnim = "idle";
        std::string fillAnim = "fill";
        std::string explodeAnim = "explode";
        std::string flightAnim = "flight";
        std::string fxAnim{};
        std::string flightFxAnim{};
        std::string transitionSuccessAnim = "transitionSuccess";
        std::string transitionFailureAnim = "transitionFailure";
    };

    std::vector<AnimationData> animationData;
    Template fxSpriteTemplate;
    Vec3 idleOffset{0, -1.25F, 0}; ///< from the point that it swings about to its middle, at a scale of 1
    /// The scale lies on the line through these two points, also beyond them.
    float scaleMin = 1;
    float scaleMinVolume = 3;
    float scaleMax = 1;
    float scaleMaxVolume = 27;
    float scaleInterpDuration = 0.1F; ///< seconds
    Vec3 pumpBounceOffset{0, -0.25F, 0};
    float pumpBounceDuration = 0.1F; ///< seconds
    float idleAngle = 4;             ///< degrees to either side

    /// Shows a stroke of the pump.
    void PlayFill();
    void UpdateScale_Instant();
    void UpdateScale_Interp(float duration);
    float ScaleFromVolume(float volume) const;
    /// Squashing one axis widens the other by half as much.
    Vec2 GetBalancedScale() const;

    void OnPause() override;
    void OnResume() override;

private:
    void InitStates() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    void Notify_BalloonVolumeUpdate(Balloon& balloon, float newVolume, float oldVolume);
    void Notify_BalloonStageUpdate(Balloon& balloon, const std::string& newStage, const std::string& oldStage,
                                   bool bursting);
    /// Enters "flight", "burst" or "explode" with the clips of that stage.
    void LeaveIdle(StateName state, std::string_view stageName);

    void IdleBegin(const AnimationData& data);
    void IdleEnd();
    void FlightBegin();
    void PlayEnding(std::string AnimationData::*clip);

    const AnimationData* GetAnimationDataForStage(std::string_view stageName) const;
    void PlayIdleAnim();
    void PlayFXAnim(const std::string& animName);
    void SwingTo(float angle);
    void UpdateCollision();

    const AnimationData* currentAnimationData = nullptr; ///< one of `animationData`
    bool hanging = false;
    float targetScale = 1;
    Vec2 targetStretch{0};
    Vec3 dip{0};
    Tween bounceTweener;
    Tween idleAngleTweener;
    Tween scaleTweener;

    Ref<Body> body;
    Ref<SceneObject> spriteRoot;
    Ref<SpriteClips> fxSprite;
    Ref<SphereCollider> sphereCollider;
    Ref<SphereCollider> triggerCollider;
};

} // namespace zelmo
