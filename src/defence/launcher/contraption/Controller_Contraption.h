#pragma once

#include "core/input/Controller.h"
#include "defence/launcher/contraption/FlickSpring.h"

namespace zelmo {

class Contraption;
class TrajectoryArrow;

/// Lets the player flick the balloon of the contraption on its object. A pull that is too weak takes the
/// balloon back. Its states are "idle", "flick", "retract" and "disabled".
class Controller_Contraption : public Controller {
public:
    struct States {
        static constexpr StateName Idle{"idle"};
        static constexpr StateName Flick{"flick"};
        static constexpr StateName Retract{"retract"};
        static constexpr StateName Disabled{"disabled"};
    };

    struct FlickAttributes : FlickSpring {
        bool bDragBalloon = false; ///< the balloon follows the base point
        float dragThreshold = -1;  ///< when above 0, the shortest pull that launches
        /// The least speed that launches from a contraption with a retract distance.
        float retractVelocityThreshold = 20;
    };

    float launch_SpeedMax = 3000; ///< an acceleration, for one physics step
    float launch_SpeedMin = 100;
    bool touchStopsAutofill = false;
    FlickAttributes flickAttributes;

    /// Ends the flick with a throw, or with the balloon's return.
    void launch();

    void OnPause() override;

protected:
    void InitStates() override;
    void OnCreate() override;
    void RegisterInputEvents() override;

    /// Enters "flick" at the loaded balloon's place.
    void BeginFlick();

    Ref<Contraption> contraption;

private:
    bool Input_OnFingerDown();
    bool Input_OnFingerMove(int fingerIndex, Vec2 fingerPos);
    bool Input_OnFingerUp(int fingerIndex, Vec2 fingerPos, float timeHeldDown);
    /// Keeps a drag from the camera behind it.
    bool Consume() { return true; }

    void RetractBegin();
    void RetractUpdate();
    void UpdateTether();
    bool IsStrongEnough() const;

    Ref<TrajectoryArrow> trajectoryArrow;
};

/// Fills and throws balloons by itself: five ticks fill, and the sixth throws.
class AutoThrower final : public Controller_Contraption {
public:
    float tickFrequency = 1; ///< seconds
    float fillAmount = 40;   ///< volume a second, for a twentieth of a second at each tick
    /// The gesture that it makes.
    Vec2 tetherPosition{213, -1.5F};
    Vec2 startPosition{218.8F, -4};
    bool bUseVelocityApproximation = true;
    Vec2 vel_approx{-39.1F, 17.4F};
    float retractVelocityThreshold = 20;
    float dragThreshold = -1;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Tick();
    void SetupThrow();

    float timer = 0;
    int counter = 0;
};

} // namespace zelmo
