#pragma once

#include "defence/creeps/enemies/FlinchingCreep.h"

namespace zelmo {

class CastleGates;

/// The flying creep. From the end of its track it dives onto the gates. Only water and bursts hurt it.
class Character_Puffer final : public FlinchingCreep {
public:
    struct States : FlinchingCreep::States {
        static constexpr StateName Fly{"fly"};
        static constexpr StateName Spit{"spit"};
        static constexpr StateName Dive{"dive"};
    };

    float bombDamage = 10;

    Character_Puffer();

    /// Bombs the gates and vanishes.
    void OnDiveComplete();

    void OnCreate() override;
    void OnStart() override;
    void OnPause() override;
    void OnResume() override;

private:
    void InitStates() override;
    void handleWaterChanged(Attribute_Basic& sender, int water, int deltaWater) override;
    void handleHealthChanged(Attribute_Basic& sender, float health, float healthDelta) override;

    std::string_view FlinchClip() const override { return "hit heavy"; }
    /// Shows the clip, with the AI on and the health coming back.
    void ActWithAI(std::string_view clip);

    void FlyBegin();
    void SpitBegin();
    void DiveBegin();
    void DiveEnd();

    Ref<CastleGates> castleGates;
    Tween dive;
};

} // namespace zelmo
