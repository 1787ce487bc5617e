#pragma once

#include "defence/creeps/animation/AnimController.h"
#include "defence/level/SoundManager_DF.h"

namespace zelmo {

class Attribute_Basic;
class ParticleEmitter;

/// Shows a building's look for each band of its health, and knows what each band is worth.
class AnimController_DamageStates final : public AnimController {
public:
    struct DamageStateData {
        std::string name = "healthy";
        float healthPerc = 100;                      ///< the upper end of the band
        std::string damageStateAnim = "healthy";     ///< shown while in the band
        std::string transitionInAnim = "transition"; ///< played once ahead of that; may be empty
        std::vector<Ref<ParticleEmitter>> effects{};
        Vec3 collisionOffset{0}; ///< of the children "Collision" and "Trigger"
        DefenceSound stateEntrySound = DefenceSound::NONE;
        int scoreValue = 0; ///< for ending a level in this band
    };

    std::vector<DamageStateData> damageStateData; ///< at least one, in any order

    const DamageStateData& GetDamageStateDataForHealthPerc(float percent) const;
    const DamageStateData& StateForHealth(const Attribute_Basic& attributes) const;

private:
    void InitStates() override;
    void OnStart() override;
    void FollowHealth();
    void DamageStateBegin(const DamageStateData& band);
    void PlayBandClip(const DamageStateData& band);
    void MoveCollider(std::string_view childName, Vec3 offset);
};

} // namespace zelmo
