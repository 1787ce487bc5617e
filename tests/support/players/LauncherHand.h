#pragma once

#include "engine/scene/Math.h"

namespace zelmo {

class Balloon;
class Contraption;
class Phone;

/// Works the contraption of the open level, by touching the screen alone.
class LauncherHand {
public:
    explicit LauncherHand(Phone& phone) : phone(phone) {}

    /// The balloon that hangs at rest and may be flicked, or null.
    Balloon* ReadyBalloon() const;
    [[nodiscard]] bool WaitForBalloon();
    /// Holds the pump until the ready balloon is in that stage (1 to 5). False if it did not get there.
    bool PumpTo(int stage);
    /// Flicks the ready balloon at a world point, ahead of it if that is moving. False if it did not fly.
    bool FlickAt(Vec2 target, Vec2 targetVelocity = {});
    /// The same in a high arc.
    bool LobAt(Vec2 target, Vec2 targetVelocity = {});

    /// Where a world point is on the screen.
    static Vec2 Pixel(Vec2 worldPoint);
    Vec2 PumpButton() const;

private:
    Contraption& Launcher() const;
    bool Throw(Vec2 target, Vec2 targetVelocity, float leastFlight);

    Phone& phone;
};

} // namespace zelmo
