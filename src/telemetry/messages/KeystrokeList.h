#pragma once

#include "telemetry/messages/LogValue.h"

namespace zelmo {

/// Keystrokes with their times, ready to be put into a message.
class KeystrokeList {
public:
    void AddKeystroke(std::string_view keystroke, float time)
    {
        list.emplace_back(LogTable{{"keystroke", keystroke}, {"time", time}});
    }

    void Clear() { list.clear(); }
    LogList GetJSONRepresentation() const { return list; }

private:
    LogList list;
};

} // namespace zelmo
