/*
 * Moves the debug mode on by one at each press of the key, and from the last mode back to number
 * 0.
 */
#include "debug/overlays/DebugManager.h"

#include "engine/input/Input.h"

namespace zelmo {

void DebugManager::OnUpdate()
{
    constexpr int ModeCount = static_cast<int>(DebugMode::END_DEBUG_MODE);
    if (Input::KeyWentDown(cycleDebugModeKey))
        debugMode = static_cast<DebugMode>((static_cast<int>(debugMode) + 1) % ModeCount);
}

} // namespace zelmo
