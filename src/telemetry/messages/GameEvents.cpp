#include "telemetry/messages/GameEvents.h"

#include "engine/platform/Device.h"

namespace zelmo {

GameEvent_Startup::GameEvent_Startup(float gameTime) : GameEvent("GameEvent_Startup", gameTime)
{
    const DeviceDescription& device = Device::Description();
    Set("hardware", device.model);
    Set("operatingSystem", device.operatingSystem);
    Set("graphicsDeviceName", device.graphicsName);
    Set("processorType", device.processor);
    Set("systemMemorySize", std::to_string(device.memoryMegabytes));
}

} // namespace zelmo
