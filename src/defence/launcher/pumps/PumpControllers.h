#pragma once

/// The controls that turn touches into pumping. Each is on its pump's object.

#include "core/input/Controller.h"

namespace zelmo {

class Pump;
class StagedPump;

/// What the pump controls share.
class PumpController : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
    };

    bool bConsumeInput = true;

protected:
    /// Asks for a state on behalf of a touch, and says whether that touch is consumed.
    bool Answer(StateName state);
};

/// Runs a plain pump while the finger is down. Its states are "idle" and "pump".
class Controller_Pump final : public PumpController {
public:
    struct States : PumpController::States {
        static constexpr StateName Pump{"pump"};
    };

private:
    void InitStates() override;
    void OnCreate() override;
    void RegisterInputEvents() override;
    void OnPause() override;

    bool Input_OnFingerDown() { return Answer(States::Pump); }
    bool Input_OnFingerUp() { return Answer(States::Idle); }

    Ref<Pump> pump;
};

/// Holds a staged pump while the finger stays on it, also across a reload. Its states are "idle", "touch" and
/// "cancel".
class Controller_StagedPump final : public PumpController {
public:
    struct States : PumpController::States {
        static constexpr StateName Touch{"touch"};
        static constexpr StateName Cancel{"cancel"};
    };

private:
    void InitStates() override;
    void OnCreate() override;
    void RegisterInputEvents() override;
    void OnPause() override;

    bool Input_OnFingerDown() { return Answer(States::Touch); }
    bool Input_OnFingerUp();
    bool Input_OnFingerMove(int fingerIndex, Vec2 fingerPos);
    void TouchUpdate();

    Ref<StagedPump> stagedPump;
};

/// Keeps a staged pump stroking by itself. A tap switches it between "idle" and "pump".
class Controller_AutoFillPump final : public PumpController {
public:
    struct States : PumpController::States {
        static constexpr StateName Pump{"pump"};
    };

    bool AutoStart = false; ///< starts with the level and with each balloon
    bool BurstDisablesPump = false;
    bool ThrowDisablesPump = false;
    bool ReenableOnDetach = false;

    void BalloonTouched() { GotoState(States::Idle); }

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;
    void RegisterInputEvents() override;

    bool Input_OnFingerDown() { return Answer(IsInState(States::Pump) ? States::Idle : States::Pump); }
    void HandleAttach();
    void HandleDetach(bool balloonBurst);

    Ref<StagedPump> stagedPump;
};

} // namespace zelmo
