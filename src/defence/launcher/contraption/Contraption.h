#pragma once

#include "core/state/StateMachineObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace zelmo {

class Balloon;
class LevelController;
class LineRenderer;
class ProgressBar;
class Pump;
class SpriteClips;
class TextRenderer;

/// The balloons that a launcher is stocked with.
struct BalloonStock {
    std::vector<Template> balloons;    ///< loaded in turn
    Template balloon_template;         ///< for when that list is empty
    Template special_balloon_template; ///< for when the special meter is full
};

/// A level's own stock, which takes the place of the contraption's.
class ContraptionLoadout final : public Component, public BalloonStock {};

/// Marks a contraption's object. The contraption moves its own parts.
class AnimController_Contraption final : public Component {};

/// The player's launcher: a claw on a tether that fetches a balloon, holds it while it is pumped and lets it
/// fly. Its states are "reset", "reload", "loaded", "fire", "burst" and "unloaded".
///
/// Its children are "TetherAnchor", "Claw", "Claw/ClawSprite", "Spout" and "TetherLine".
class Contraption final : public StateMachineObject, public BalloonStock {
public:
    struct States {
        static constexpr StateName Reset{"reset"};
        static constexpr StateName Loaded{"loaded"};
        static constexpr StateName Unloaded{"unloaded"};
        static constexpr StateName Fire{"fire"};
        static constexpr StateName Reload{"reload"};
        static constexpr StateName Burst{"burst"};
    };

    std::string contraptionLoadoutName = "ContraptionLoadout";
    Vec2 socket_launch{0}; ///< where the balloon is held, from the contraption's place
    Ref<Pump> pump;
    float reloadCooldownFlick = 1; ///< seconds
    float reloadCooldownBurst = 4; ///< seconds
    int ammoMax = 3;
    int ammoInitial = 3;
    float ammoRechargeDuration = 5; ///< seconds for one balloon
    Ref<TextRenderer> ammoLabel;
    Template rewardLabelTemplate;
    float retractDistance = -1; ///< when above 0, a balloon dragged this far from the anchor is let go
    int specialMeterMax = 10;
    float flickLockout = 0; ///< seconds after loading in which the balloon cannot be flicked
    float angularAccelModifier = 0.4F;

    /// With whether flicking is allowed and whether a balloon is loaded.
    Event<bool, bool> NotifyFlickAllowedUpdate;
    Event<Balloon&> NotifyBalloonLaunch;

    /// A launched balloon stays here until the next one is loaded.
    Balloon* Balloon_loaded() const { return balloon_loaded; }
    /// It holds a balloon that can be thrown.
    bool IsLoaded() const;
    bool isFlickAllowed() const { return flickLockoutTimer <= 0; }
    bool IsOutOfAmmo() const { return ammoCount < 1; }
    int SpecialMeter() const { return specialMeter; }
    void SetSpecialMeter(int value);

    Vec3 GetLaunchPosition() const;
    Vec2 GetLoadedPosition() const;
    /// Drags the loaded balloon.
    void UpdateLoadedPosition(Vec2 newPosition);
    bool LaunchProjectile(Vec3 trajectory, float accel);
    /// Throws away the loaded balloon and starts afresh.
    void Reset();

    void OnPause() override;
    void OnResume() override;

private:
    void InitStates() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void ResetBegin();
    void LoadedBegin();
    void LoadedUpdate();
    void LoadedEnd(const State& newState, const State& oldState);
    void FireBegin();
    void ReloadBegin(const State& newState, const State* oldState);

    Routine Reload();
    Routine ReloadAfterBurst();
    Routine MoveClaw(Vec3 localPosition, float seconds, Ease ease);
    Routine FetchBalloon(float seconds);
    Routine OpenClaw();
    Template NextTemplate();
    void LoadBalloon();
    void FinishLoading();
    void UnloadBalloon(bool balloonBurst);
    void Notify_Burst();

    void IncreaseScore(int points);
    void UpdateAmmoLabel();
    void FaceClawAndSpout();
    void FollowBalloon();
    void UpdateTetherLine();

    Ref<Balloon> balloon_loaded;
    std::size_t spawnBalloonIndex = 0;
    float reloadDuration = 0;
    float ammoCount = 1;
    int specialMeter = 0;
    float flickLockoutTimer = 0;
    Vec3 launchTrajectory{0};
    float launchAccel = 0;
    Tween reloadClawTweener;
    Tween reloadBalloonTweener;

    Ref<LevelController> levelController;
    Ref<ProgressBar> fillProgressBar;
    Ref<SceneObject> tetherAnchor;
    Ref<SceneObject> claw;
    Ref<SpriteClips> clawSprite;
    Ref<SceneObject> spout;
    Ref<LineRenderer> tetherLine;
};

} // namespace zelmo
