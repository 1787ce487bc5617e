/*
 * Lets a key press add water to a unit or release a creep; without an `Attribute_Basic` on its
 * object the pump does nothing.
 */
#include "debug/trials/UnitKeys.h"

#include "defence/creeps/objects/Attributes.h"
#include "defence/creeps/spawners/Spawner.h"
#include "engine/input/Input.h"

namespace zelmo {

void DebugPump::OnUpdate()
{
    if (!Input::KeyWentDown(key))
        return;
    if (auto* attribute = Get<Attribute_Basic>())
        attribute->SetWater(attribute->Water() + amountOfWater);
}

void DebugTestSpawner::OnUpdate()
{
    if (Input::KeyWentDown(code))
        Ref(Get<Spawner>())->SpawnCreep(creep, alpha, 0);
}

} // namespace zelmo
