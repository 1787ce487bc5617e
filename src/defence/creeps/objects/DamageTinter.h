#pragma once

#include "core/state/StateMachineObject.h"
#include "defence/creeps/objects/Countdown.h"

namespace zelmo {

class Attribute_Basic;
class SpriteRenderer;

/// Reddens its object's sprite as the health falls, and flickers it on damage, healing and watering.
class DamageTinter final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Flicker{"flicker"};
    };

    Color absorbColor{0, 0, 1, 1};
    float flickerDelay = 0.1F; ///< seconds between two switches of colour

    Color CurrentColor() const;
    /// Takes the tint off until the health next changes.
    void Clear();

private:
    void InitStates() override;
    void OnStart() override;

    void handleHealthUpdate(Attribute_Basic& sender, float health, float delta);
    void handleWaterUpdate(Attribute_Basic& sender, int water, int delta);
    void HandleDestroyed();

    void Flicker(Color color);
    void FlickerBegin();
    void FlickerUpdate();
    void ShowDamageColor() { SetCurrentColor(damageColor); }
    void SetCurrentColor(Color color);

    Ref<SpriteRenderer> sprite;
    Color damageColor = White;
    Color flickerColor;
    Countdown flickerTimer;
    int flickerCount = 0;
};

} // namespace zelmo
