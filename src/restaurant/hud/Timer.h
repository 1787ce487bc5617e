#pragma once

#include "engine/scene/Component.h"

namespace zelmo {

/// Counts a level's game time down, shows it as minutes and seconds, and ticks through the last five.
class Timer final : public Component {
public:
    Event<> onTimerZero;

    /// Seconds. It runs on below 0.
    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds);

private:
    void OnUpdate() override;

    float currentTime = 0;
};

} // namespace zelmo
