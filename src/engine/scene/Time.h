#pragma once

#include "engine/scene/Module.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace zelmo {

/// Every clock of the app, in seconds. They move once a frame. Game time follows the time scale; real time
/// does not.
class Time : public Module<Time> {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static constexpr float PhysicsDelta = 0.02F;

    /// Game time of this frame, or of the physics step while one runs.
    static float Delta() { return Current().inPhysicsStep ? PhysicsDelta : Current().delta; }
    static float RealDelta() { return Current().realDelta; }

    /// Game time since the app started.
    static float Now() { return static_cast<float>(Current().game); }
    /// Real time since the app started.
    static float Real() { return static_cast<float>(Current().real); }
    /// Game time since the scene was loaded.
    static float SinceLoad() { return static_cast<float>(Current().game - Current().loadedAt); }
    static WallTime Wall();
    static std::int64_t Frame() { return Current().frame; }

    static float Scale() { return Current().scale; }
    /// Takes effect with the next frame; 0 stops game time.
    static void SetScale(float scale) { Current().scale = scale > 0 ? scale : 0; }

    /// With a `wallStart` the wall clock runs from there with real time, in place of the system's.
    explicit Time(std::optional<WallTime> wallStart) : wallStart(wallStart) {}

    void BeginFrame(double realSeconds);
    /// Whether game time has room for one more physics step; if so that step runs until the next call.
    bool NextPhysicsStep();
    void MarkSceneLoad() { loadedAt = game; }

    double PreciseNow() const { return game; }
    double PreciseReal() const { return real; }
    /// How far game time is into the next physics step, 0..1, for drawing bodies between two steps.
    float PhysicsFraction() const;

private:
    std::optional<WallTime> wallStart;
    double game = 0;
    double real = 0;
    double loadedAt = 0;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

/// Sums of frame times miss a deadline by rounding; this much short still counts as having reached it.
inline constexpr double TimeTolerance = 1e-5;

} // namespace zelmo
