#pragma once

#include "core/input/Controller.h"
#include "defence/creeps/objects/LayerObject.h"
#include "defence/launcher/contraption/FlickSpring.h"
#include "engine/scene/Template.h"

namespace zelmo {

class Balloon;
class Pump;

/// A simpler launcher than the contraption: a new balloon appears at its socket a moment after the last one
/// left. Its states are "reset", "reload", "loaded", "drag", "drop", "fire" and "pumpFail".
class Catapult final : public LayerObject {
public:
    struct States {
        static constexpr StateName Reload{"reload"};
        static constexpr StateName Reset{"reset"};
        static constexpr StateName Loaded{"loaded"};
        static constexpr StateName Drag{"drag"};
        static constexpr StateName Drop{"drop"};
        static constexpr StateName Fire{"fire"};
        static constexpr StateName PumpFail{"pumpFail"};
    };

    Template balloon_template;
    Vec2 socket_launch{0};
    Ref<Pump> pump;
    float reloadCooldown = 0.1F; ///< seconds

    Balloon* Balloon_loaded() const { return balloon_loaded; }
    bool IsLoaded() const { return balloon_loaded && (IsInState(States::Loaded) || IsInState(States::Drag)); }
    Vec3 GetLaunchPosition() const;
    Vec2 GetLoadedPosition() const;
    void UpdateLoadedPosition(Vec2 newPosition);
    bool LaunchProjectile(Vec3 trajectory, float accel);

private:
    void InitStates() override;
    void OnStart() override;

    void ReloadBegin();
    void ReloadUpdate();
    void PumpDetach();
    void Throw(std::string_view failureWarning);
    void PumpFailBegin();
    void Notify_BalloonState(const State& newState, const State* oldState);

    void LoadBalloon();
    void UnloadBalloon();

    Ref<Balloon> balloon_loaded;
    float reloadFinishTime = 0; ///< since the level was loaded
    Vec3 launchTrajectory{0};
    float launchAccel = 0;
};

/// Lets the player swing the balloon of the catapult on its object and throw it. A long, slow drag carries it
/// instead, and letting go then drops it. Its states are "idle", "flick", "drag" and "disabled".
class Controller_Catapult final : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Flick{"flick"};
        static constexpr StateName Drag{"drag"};
        static constexpr StateName Disabled{"disabled"};
    };

    struct DragAttributes {
        float drag_DistanceThreshold = 5000; ///< how far the finger must have travelled
        /// The balloon may lag behind it by at most threshold / basis of that way.
        float drag_BaseDeltaThreshold = 4;
        float drag_BaseDeltaBasis = 10;
        float drag_LaunchStrength = 100;
    };

    float launch_SpeedMax = 3000;
    float launch_SpeedMin = 100;
    FlickSpring flickAttributes;
    DragAttributes dragAttributes;

private:
    void InitStates() override;
    void OnStart() override;
    void RegisterInputEvents() override;

    bool Input_OnFingerDown(int fingerIndex, Vec2 fingerPos);
    bool Input_OnFingerMove(int fingerIndex, Vec2 fingerPos);
    bool Input_OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown);
    /// Keeps a drag from the camera behind it.
    bool Consume() { return true; }

    void UpdateTether();
    void FlickUpdate();
    void Flick();

    Ref<Catapult> catapult;
};

} // namespace zelmo
