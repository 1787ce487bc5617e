#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

class Weapon;

/// Decides when the weapon on its object is activated. This kind waits for somebody to call `Trigger`.
class WeaponTrigger : public Component {
public:
    static constexpr bool Copyable = true;

    float activateDelay = 0;        ///< seconds from `Trigger` to the first shot
    bool lowAmmoDeactivate = false; ///< lets go when the water runs short

    void Trigger();
    void Untrigger();
    bool Activating() const { return activating; }

protected:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Weapon> weapon;

private:
    float activateTimer = 0;
    bool activating = false;
};

/// Fires while there is a target.
class WeaponTrigger_AutoShoot final : public WeaponTrigger {
    void OnUpdate() override;
};

/// Fires while a finger is down on its object's `InputListener`.
class WeaponTrigger_Hold final : public WeaponTrigger {
    void OnStart() override;

    bool Input_OnFingerDown();
    bool Input_OnFingerUp();
};

/// One touch switches the weapon on, and the next one off.
class WeaponTrigger_Touch final : public WeaponTrigger {
    void OnStart() override;

    bool Input_OnFingerDown();
};

} // namespace zelmo
