#pragma once

#include "core/services/Lookup.h"
#include "engine/scene/Component.h"
#include "telemetry/messages/LogMessage.h"

namespace zelmo {

class Logger;

/// A message that says nothing, for loading the logger.
class DebugEvent final : public LogMessage {
public:
    explicit DebugEvent(float paddingFloat = -1) : LogMessage("DebugEvent")
    {
        Set("paddingFloat", paddingFloat);
    }
};

/// Key L floods the logger. Key D unpacks the bzip2 files "payload0" to "payload3" of the working folder into
/// "decompressedPayload0" and so on, as far as the first that is missing or corrupt.
class DebugLogGenerator final : public Component {
public:
    int NumToGenerate = 0; ///< messages for each press

private:
    void OnUpdate() override;
    void GenerateMessages();

    Lookup<Logger> logger;
};

} // namespace zelmo
