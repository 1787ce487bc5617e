#pragma once

#include "core/state/PauseListener.h"
#include "defence/creeps/objects/Team.h"
#include "engine/scene/Component.h"

namespace zelmo {

class Droplet;

class Attribute : public Component {};

/// An object's health and the water that it holds, both of which may regenerate.
class Attribute_Basic : public Attribute, public PauseListener {
public:
    float health_max = 100;
    float health_initial = 100;
    bool healthRegenEnabled = true;
    float health_regen = 0;                  ///< per second
    float healthRegenTimeoutAfterDamage = 0; ///< seconds

    int waterInitial = 0;
    int waterMax = 10;
    bool waterRegenEnabled = true;
    int waterRegenAmount = 0;
    float waterRegenTimer = 1; ///< seconds between two such amounts

    /// With the sender, the new value and the change.
    Event<Attribute_Basic&, float, float> NotifyHealthUpdate;
    Event<Attribute_Basic&, int, int> NotifyWaterUpdate;
    /// With the whole amount offered, even if not all of it fitted.
    Event<int, Droplet&> NotifyWaterAbsorbed;

    float Health() const { return health; }
    /// Cut off at the maximum; it may go below 0.
    void SetHealth(float value);
    void AddHealth(float change) { SetHealth(health + change); }

    int Water() const { return water; }
    /// Kept between 0 and the maximum.
    void SetWater(int value);

    /// Takes the water unless it is full, and says whether it did.
    bool handleAbsorbWater(int waterAmount, Droplet& droplet);

    void OnPause() override { paused = true; }
    void OnResume() override { paused = false; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RegenerateWater();
    void RegenerateHealth();

    float health = 0;
    int water = 0;
    float healthRegenTimeoutTimer = 0;
    float waterRegenDelay = 0;
    bool paused = false;
};

/// The attributes of every track object.
class Attribute_Character : public Attribute_Basic {
public:
    using Team = zelmo::Team;
    using Size = zelmo::Size;

    Team team = Team::Liquonian;
    Size size = Size::Small;
    float range = 0; ///< a note for designers; a weapon has a range of its own
    int lane = 0;
};

class Attribute_Hank final : public Attribute_Character {};
class Attribute_Imp final : public Attribute_Character {};
class Attribute_Infantry final : public Attribute_Character {};

class Attribute_Tower final : public Attribute_Character {
public:
    enum class Weapon { Rifle, MachineGun, Grenade, None };

    Weapon weapon = Weapon::Rifle;
};

} // namespace zelmo
