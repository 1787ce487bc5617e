/*
 * Fills in the object's layer from its parents at the start unless one is set, and warns when none
 * is found.
 */
#include "defence/creeps/objects/LayerObject.h"

#include "defence/level/world/DFLayer.h"
#include "engine/platform/Log.h"

namespace zelmo {

void LayerObject::OnStart()
{
    if (!layer)
        layer = Object().GetInParents<DFLayer>();
    if (!layer)
        Log::Warning("LayerObject:{} Unable to find parent layer.", Object().name);
}

} // namespace zelmo
