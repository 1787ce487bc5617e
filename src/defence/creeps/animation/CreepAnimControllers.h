#pragma once

#include "defence/creeps/animation/AnimController.h"
#include "defence/creeps/enemies/Character_FirePrince.h"

namespace zelmo {

class Attribute_Basic;
class Character_FirePrince;

/// These creeps play their clips by name.
class AnimController_Hank final : public AnimController {};
class AnimController_Imp final : public AnimController {};
class AnimController_Infantry final : public AnimController {};
class AnimController_Puffer final : public AnimController {};

/// Picks the charger's clips by whether it has been damaged.
class AnimController_Imp_ala final : public AnimController {
public:
    enum class AnimType { ANIM_SPAWN, ANIM_DRIVE, ANIM_EXPLODE, ANIM_HIT_REACT, ANIM_IDLE, ANIM_DESTROYED };

    bool IsDamaged = false;

    using AnimController::Play;

    /// Takes a listener as the base's `Play` does, or none.
    template <class... Listener>
    void Play(AnimType toPlay, Listener&&... listener)
    {
        Play(ClipFor(toPlay), std::forward<Listener>(listener)...);
    }

private:
    std::string_view ClipFor(AnimType type) const;
};

/// Plays each clip on the child "VFXSprite" too: as fire, as smoke once the object is down to three quarters
/// of its health, and not at all from a quarter down.
class AnimController_Fire final : public AnimController {
public:
    using AnimController::Play;
    void Play(std::string_view animName) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta);
    void PlayFire(float fromTime);

    Ref<SpriteClips> fireSprite;
    std::string animPrefix;
    std::string currentAnim;
};

/// A face that is drawn apart from its body. Each expression is a clip.
class AnimController_FireDude_Face final : public AnimController {
public:
    const std::string& Face() const { return currentFace; }
    void SetFace(std::string face);

private:
    std::string currentFace;
};

/// Has a state for each of the fire prince's, which plays the clip of his current stage. An idle prince
/// breaks into laughter now and then.
class AnimController_FirePrince final : public AnimController {
public:
    /// His own: spawn, grow, hit react, dying, idle and explode. Most play the clip of the same name for his
    /// growth stage.
    using States = Character_FirePrince::States;

private:
    void InitStates() override;
    void OnCreate() override;

    void PlayStageClip(std::string_view name);
    void Idle();
    Routine waitForIdleBreakout();

    Ref<Character_FirePrince> firePrince;
};

} // namespace zelmo
