/*
 * Mends the gates by 0.02 health on each update, while a fighter in the trigger takes off 0.01
 * with each trigger call it causes.
 */
#include "defence/level/buildings/CastleGates.h"

#include "defence/creeps/enemies/Character_Fighter.h"
#include "engine/physics/Collider.h"

namespace zelmo {

void Object_CityGates::OnUpdate()
{
    constexpr float MendingPerFrame = 0.02F;
    Get<Attribute_Basic>()->AddHealth(MendingPerFrame);
}

void Object_CityGates::OnTriggerStay(Collider& other)
{
    constexpr float WearPerStep = 0.01F;
    if (other.Get<Character_Fighter>())
        Get<Attribute_Basic>()->AddHealth(-WearPerStep);
}

} // namespace zelmo
