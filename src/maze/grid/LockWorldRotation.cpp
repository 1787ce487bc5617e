#include "maze/grid/LockWorldRotation.h"

namespace zelmo {

void LockWorldRotation::ResetRotation()
{
    const SceneObject& tile = *Object().Parent();
    const Vec2 mirror{tile.Scale().x < 0 ? -1 : 1, tile.Scale().y < 0 ? -1 : 1};
    Object().SetScale({Vec2(WorldScale) * mirror, 1});
    // Seen in one mirror a turn runs the other way; in two it does not.
    Object().SetLocalAngle(-tile.LocalAngle() * mirror.x * mirror.y);
}

} // namespace zelmo
