#pragma once

#include "core/state/StateMachineObject.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Template.h"
#include "telemetry/messages/LogValue.h"

namespace zelmo {

class AnimController_Balloon;
class BalloonCollisionData;
class Body;
class DropletGenerator;
class LevelController;
class LocationLogTracker;
class Logger;
class Projectile;
class SphereCollider;

/// The player's ammunition. It passes through fill stages as its volume grows, and ends as droplets: it
/// bursts when it is overfilled and explodes when it hits something. Each stage is a state, beside "reset",
/// "burst" and "explode".
///
/// Its object needs a `Body`, a `Projectile` and the children "SpriteRoot" and "Balloon_Trigger".
class Balloon final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName Reset{"reset"};
        static constexpr StateName Burst{"burst"};
        static constexpr StateName Explode{"explode"};
    };

    struct StageData {
        std::string name = "stageState";
        float volumeMaximum = -1; ///< the stage holds volumes below this; negative for no upper bound
        float volumeBonus = 0;    ///< added in the first frame of the stage
        float burstChance = 0;    ///< 0..1
        int pumpNumMin = 3;       ///< each balloon draws its number of strokes between these two
        int pumpNumMax = 5;
        float pumpVolume = 1;   ///< of one stroke; worked out for every stage that has an upper bound
        float impactDamage = 5; ///< to the first unit that is hit
        float explosionRadius = 3;
        float explosionDamage = 3; ///< carried by the droplets
        int specialMeterLaunchBonus = 1;
        int specialMeterBurstBonus = 1;
        Template hitConditions{};
        int pointValue = 0;
        std::string burstEncouragementText = "Keep trying!"; ///< a text key
        float pumpCycleMultiplier = 1;
        float resilience = 1; ///< impacts wear it down, and at 0 the balloon explodes
        Template explosionTemplate{};
        Template burstTemplate{};

        float stageVolume = 0; ///< worked out: how much the stage holds
        int pumpNum = 0;       ///< drawn

        bool IsBounded() const { return volumeMaximum >= 0; }
        LogTable GenerateJSON() const;
    };

    std::string balloonType = "balloon";
    Template burstEncouragementLabelTemplate;
    std::vector<StageData> balloonStageData;
    float density = 1;
    bool bBurstOnStageTransition = false; ///< takes its chance once a stage, not at every change of volume
    float defaultVolume = 3;
    float burstVolumeModifier = 0.5F; ///< droplets per unit of volume
    float explodeVolumeModifier = 1;
    float pointValueVolumeModifier = 0.1F;
    Vec2 centerOfMass{0};

    int NumCharactersStruck = 0; ///< counted by the units

    /// With the new volume and the old one.
    Event<Balloon&, float, float> OnVolumeUpdate;
    /// With the new stage's name, that of the state left, and whether the balloon is about to burst.
    Event<Balloon&, const std::string&, const std::string&, bool> OnStageUpdate;
    /// These three come with the name of the current stage.
    Event<Balloon&, const std::string&> OnBurst;
    Event<Balloon&, const std::string&> OnExplode;
    Event<Balloon&, const std::string&> OnFlight;
    Event<Balloon&> NotifyDestruction;

    int BalloonID() const { return balloonID; }
    float Volume() const { return volume; }
    int PointValue() const;
    SceneObject* SpriteRoot() const { return spriteRoot; }

    /// Moves to the stage of that volume, which is at least 1.
    void UpdateVolume(float value, bool bTestBurst = true);
    /// One stroke. It ends at the top of the current stage at the latest.
    void PumpBalloon();
    /// `rate` is volume a second. Unlike a stroke, this sends no message.
    void FillBalloon(float rate, float deltaTime);
    void Evaporate(float amount) { UpdateVolume(volume - amount); }
    /// These two do nothing before the start.
    void Burst();
    void Explode();
    bool IsExploded() const { return IsInState(States::Explode) || IsInState(States::Burst); }
    bool IsGrabbable() const;

    /// Null before the start.
    const StageData* CurrentStage() const { return currentStage; }
    /// -1 before the start.
    int GetCurrentStageIndex() const;
    const StageData* GetStageForVolume(float value) const;
    bool GotoStageForVolume(float value);
    float GetStageVolume(std::string_view stageName) const;
    float GetCurrentStageVolume() const { return currentStage ? currentStage->stageVolume : 1; }
    /// The volume gained within the current stage.
    float GetCurrentStageProgress() const;

    /// The stage's impact damage for the first to ask, and 0 after that.
    float GetDamage() { return std::exchange(currentDamage, 0.0F); }
    const Template& GetHitConditions() const { return currentHitConditions; }
    /// Lets the balloon hit that collider, and says whether that has used up its resilience.
    bool IsImpact(Collider& collider);

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnDestroy() override { NotifyDestruction(*this); }

    void ResetBegin();
    void StageBegin(StageData& stage, const State* oldState);
    void StageUpdate();
    void BurstBegin();
    void ExplodeBegin();
    void RemoveWhenDue();
    void Notify_ProjectileState(const State& newState, const State* oldState);

    void DrawPumpSteps();
    static bool ShouldBurst(float burstChance);
    LogList GenerateJSONForStages() const;
    Routine SendFlick();
    void Spray(float dropletsPerVolume);
    void AddEffect(const Template& effect);
    void BurstEncouragement();

    /// Queues a message of that class about this balloon.
    template <class Message, class... Values>
    void Send(Values... values);
    void SendLocations();

    static inline PerRun<int> nextBalloonID;

    int balloonID = 0;
    float volume = 0;
    StageData* currentStage = nullptr; ///< one of `balloonStageData`
    bool bApplyBonusVolume = false;
    float currentDamage = 0;
    Template currentHitConditions;
    std::vector<Ref<BalloonCollisionData>> struck;
    Vec3 initialPosition{0};
    Vec3 velocityHistory{0}; ///< from before the last physics step, and so from before an impact
    float destroyTime = 0;   ///< since the level was loaded

    Ref<Body> body;
    Ref<Projectile> projectile;
    Ref<AnimController_Balloon> animController;
    Ref<DropletGenerator> dropletGenerator;
    Ref<SceneObject> spriteRoot;
    Ref<SphereCollider> triggerCollider;
    Ref<LevelController> levelController;
    Ref<LocationLogTracker> locLogTracker;
    Ref<Logger> logger;
};

} // namespace zelmo
