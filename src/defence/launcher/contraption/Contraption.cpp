/*
 * Runs the launcher as a cycle of states and routines. A reload opens the claw, moves it to the
 * loading place, waits for ammo and creates a balloon, which brings on "loaded". From there a
 * throw passes through "fire" and a burst through "burst", and both lead back to "reload". The
 * pump is told of each step, from opening the claw to letting the balloon go. Ammo recharges in
 * the normal update, while the state steps run in the late one.
 */
#include "defence/launcher/contraption/Contraption.h"

#include "core/widgets/ProgressBar.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/launcher/balloon/Projectile.h"
#include "defence/launcher/contraption/Controller_Contraption.h"
#include "defence/launcher/pumps/Pump.h"
#include "defence/level/LevelController.h"
#include "defence/level/hud/ScoreLabel.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteClips.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace zelmo {
namespace {

/// The claw's local place when it fetches a balloon.
constexpr Vec3 LoadPosition{0.8209715F, -2.241509F, -2};
constexpr Vec3 InFront{0, 0, -1};
constexpr float LoadSeconds = 0.4F;

/// After a throw the claw follows the balloon, and snaps part of the way back.
constexpr float FollowThrough = 4;
constexpr float SnapBack = 2;
// Reload spends this twice, and takes both swings off the time left for fetching.
constexpr float SwingSeconds = 0.15F;
/// A burst knocks it about.
constexpr Vec2 BurstJolt{2, 1};
constexpr float JoltSeconds = 0.2F;

/// The share of throws that spin backwards.
constexpr float BackspinShare = 0.2F;

constexpr Vec3 SpoutAimOffset{-0.1F, 0, 0};
constexpr Vec3 TetherInset{0, 0.7F, 0};
constexpr float TetherDepth = -0.1F;
constexpr float ShortestTether = 0.01F;

} // namespace

void Contraption::InitStates()
{
    using Self = Contraption;
    AddState(
        {.name = States::Reset, .OnStateBegin = &Self::ResetBegin, .OnStateUpdate = &Self::FollowBalloon});
    AddState({.name = States::Loaded,
              .OnStateBegin = &Self::LoadedBegin,
              .OnStateUpdate = &Self::LoadedUpdate,
              .OnStateEnd = &Self::LoadedEnd});
    AddState({.name = States::Unloaded, .OnStateUpdate = &Self::FollowBalloon});
    AddState({.name = States::Fire, .OnStateBegin = &Self::FireBegin, .OnStateUpdate = &Self::FollowBalloon});
    // A reload may be left only for "loaded", so the move to "unloaded" that LoadBalloon asks for
    // through UnloadBalloon does not interrupt it.
    AddState({.name = States::Reload,
              .OnStateBegin = &Self::ReloadBegin,
              .OnStateUpdate = &Self::FaceClawAndSpout,
              .IsTransitionOutAllowed = [](const State& next) { return next.name == States::Loaded; }});
    // Has no steps of its own. Passing through it tells LoadedEnd and ReloadBegin that the balloon
    // burst.
    AddState({.name = States::Burst});
}

void Contraption::OnCreate()
{
    StateMachineObject::OnCreate();
    fillProgressBar = Object().GetInChildren<ProgressBar>();
}

void Contraption::OnStart()
{
    levelController = LevelController::Find();
    if (!levelController)
        Log::Warning("Contraption:Start: No level controller found in the level.");
    // Only the stock part is overwritten; without a loadout of that name the contraption keeps its
    // own.
    if (!contraptionLoadoutName.empty())
        if (const auto* loadout = Scene::Find<ContraptionLoadout>(contraptionLoadoutName))
            static_cast<BalloonStock&>(*this) = *loadout;
    // Empty entries would otherwise take a turn in NextTemplate and leave LoadBalloon with nothing
    // to create.
    std::erase(balloons, Template());

    tetherAnchor = Object().Find("TetherAnchor");
    claw = Object().Find("Claw");
    clawSprite = Object().Find<SpriteClips>("Claw/ClawSprite");
    spout = Object().Find("Spout");
    tetherLine = Object().Find<LineRenderer>("TetherLine");
    // Comes after the lookups, because the reload that it sets off uses the claw and its sprite.
    Reset();
    UpdateAmmoLabel();
    UpdateTetherLine();
}

void Contraption::OnUpdate()
{
    if (paused)
        return;
    // Ammo is a fraction that grows at all times outside a pause: at 5 seconds a balloon, half a
    // second adds 0.1, up to ammoMax.
    ammoCount = std::min(ammoCount + Time::Delta() / ammoRechargeDuration, static_cast<float>(ammoMax));
    UpdateAmmoLabel();
}

/// The states' steps come after the drags and tweens, so that claw and tether never lag behind the balloon.
void Contraption::OnLateUpdate()
{
    if (paused)
        return;
    StateMachineObject::OnUpdate();
    UpdateTetherLine();
}

void Contraption::OnPause()
{
    // The claw and balloon tweens are held here, apart from the state machine, so they are paused
    // and resumed by hand.
    StateMachineObject::OnPause();
    reloadClawTweener.Pause();
    reloadBalloonTweener.Pause();
}

void Contraption::OnResume()
{
    StateMachineObject::OnResume();
    reloadClawTweener.Play();
    reloadBalloonTweener.Play();
}

bool Contraption::IsLoaded() const
{
    // The pointer alone is not enough, since it still names a balloon that has been thrown.
    return balloon_loaded && !balloon_loaded->IsDoomed() && balloon_loaded->IsGrabbable();
}

void Contraption::SetSpecialMeter(int value)
{
    // Anything above the maximum is lost: 9 plus a bonus of 3 gives 10 when the maximum is 10.
    specialMeter = std::min(value, specialMeterMax);
    if (fillProgressBar)
        fillProgressBar->SetCurrentValue(static_cast<float>(specialMeter));
}

Vec3 Contraption::GetLaunchPosition() const
{
    return Object().Position() + Vec3(socket_launch, 0) + InFront;
}

Vec2 Contraption::GetLoadedPosition() const
{
    return balloon_loaded->Object().Position();
}

void Contraption::UpdateLoadedPosition(Vec2 newPosition)
{
    if (!IsLoaded())
        return;
    // The hand takes over from a load that is still under way.
    if (reloadBalloonTweener.IsActive())
        reloadBalloonTweener.Finish();
    SceneObject& balloon = balloon_loaded->Object();
    balloon.SetPosition({newPosition, balloon.Position().z});

    // Measured in the plane, without depth. The default of -1 switches this off.
    if (retractDistance > 0 && glm::distance(Vec2(tetherAnchor->Position()), newPosition) > retractDistance)
        if (auto* control = Get<Controller_Contraption>())
            control->launch();
}

bool Contraption::LaunchProjectile(Vec3 trajectory, float accel)
{
    if (!IsLoaded())
        return false;
    // Stored before the state change because FireBegin reads both; Reload later uses the
    // trajectory for the claw's swing.
    launchTrajectory = trajectory;
    launchAccel = accel;
    SoundManager_DF::Play(DefenceSound::CON_Flick);
    return GotoState(States::Fire);
}

void Contraption::Reset()
{
    if (balloon_loaded)
        balloon_loaded->Object().Destroy();
    GotoState(States::Reset);
}

void Contraption::ResetBegin()
{
    ammoCount = static_cast<float>(ammoInitial);
    if (fillProgressBar)
        fillProgressBar->Initialize(static_cast<float>(specialMeterMax), 0);
    GotoState(States::Reload);
}

void Contraption::LoadedBegin()
{
    // Set before the event goes out, so that a lockout of 0 reports flicking as allowed at once.
    flickLockoutTimer = flickLockout;
    NotifyFlickAllowedUpdate(isFlickAllowed(), true);
    if (pump)
        pump->AttachBalloon(balloon_loaded);
    reloadBalloonTweener = Tween::Move(balloon_loaded->Object(), GetLaunchPosition(), LoadSeconds)
                               .With(Ease::OutBack)
                               .OnComplete(*this, &Contraption::FinishLoading);
}

void Contraption::FinishLoading()
{
    if (pump)
        pump->FinishAttach();
}

void Contraption::LoadedUpdate()
{
    if (!isFlickAllowed()) {
        flickLockoutTimer -= Time::Delta();
        // Tested again after the countdown, so the event is sent once, in the frame in which the
        // lockout runs out.
        if (isFlickAllowed())
            NotifyFlickAllowedUpdate(true, true);
    }
    FollowBalloon();
}

void Contraption::LoadedEnd(const State& newState, const State&)
{
    // An unfinished loading move would go on pulling the balloon to the launch position after it
    // has been let go.
    reloadBalloonTweener.Kill();
    flickLockoutTimer = flickLockout;
    NotifyFlickAllowedUpdate(false, false);
    if (pump)
        pump->DetachBalloon(newState.name == States::Burst);
}

void Contraption::FireBegin()
{
    Balloon& balloon = *balloon_loaded;
    // Random values from 0 to 1 become -0.2 to 0.8. With a modifier of 0.4 and an acceleration of
    // 10, the spin lies between -0.8 and 3.2.
    const float spin = angularAccelModifier * launchAccel * (Random::Value() - BackspinShare);
    if (balloon.Get<Projectile>()->LaunchProjectile(launchTrajectory, launchAccel, spin)) {
        IncreaseScore(balloon.PointValue());
        SetSpecialMeter(specialMeter + balloon.CurrentStage()->specialMeterLaunchBonus);
        NotifyBalloonLaunch(balloon);
    } else {
        Log::Warning("Catapult:FireBegin: Failed to launch balloon.");
        // A refused launch gives no score or meter bonus, but the reload below still follows.
        balloon.Object().Destroy();
    }
    reloadDuration = reloadCooldownFlick;
    GotoState(States::Reload);
}

void Contraption::Notify_Burst()
{
    // Read first, because UnloadBalloon clears the pointer.
    SetSpecialMeter(specialMeter + balloon_loaded->CurrentStage()->specialMeterBurstBonus);
    UnloadBalloon(true);
    reloadDuration = reloadCooldownBurst;
    GotoState(States::Reload);
}

void Contraption::ReloadBegin(const State&, const State* oldState)
{
    Start(oldState && oldState->name == States::Burst ? ReloadAfterBurst() : Reload());
}

Routine Contraption::Reload()
{
    co_await OpenClaw();
    const Vec3 direction = Normalized(launchTrajectory);
    co_await MoveClaw(claw->LocalPosition() + direction * FollowThrough, SwingSeconds, Ease::OutQuad);
    // The claw's place is read again after the first swing, so 4 units out and 2 back leave it 2
    // units along the throw.
    co_await MoveClaw(claw->LocalPosition() - direction * SnapBack, SwingSeconds, Ease::InBack);
    // With a cooldown of 1 second, two swings of 0.15 leave 0.7 for the fetch.
    co_await FetchBalloon(reloadDuration - 2 * SwingSeconds);
}

Routine Contraption::ReloadAfterBurst()
{
    const Vec3 jolt{Random::Range(-BurstJolt.x, BurstJolt.x), Random::Range(-BurstJolt.y, BurstJolt.y), 0};
    co_await MoveClaw(claw->LocalPosition() + jolt, JoltSeconds, Ease::InOutCubic);
    co_await OpenClaw();
    co_await FetchBalloon(reloadDuration);
}

Routine Contraption::OpenClaw()
{
    co_await Until([this] { return !paused; });
    if (pump)
        pump->PrepareAttach();
    clawSprite->Play("opening");
}

Routine Contraption::MoveClaw(Vec3 localPosition, float seconds, Ease ease)
{
    // OnPause stops only tweens that exist already; this wait keeps a new one from starting during
    // a pause.
    co_await Until([this] { return !paused; });
    reloadClawTweener = Tween::MoveLocal(*claw, localPosition, seconds).With(ease);
    co_await reloadClawTweener;
}

Routine Contraption::FetchBalloon(float seconds)
{
    co_await MoveClaw(LoadPosition, seconds, Ease::OutQuint);
    // The claw waits open at the loading place until a whole balloon is available: from 0.4 ammo
    // at 5 seconds each, that takes 3 seconds.
    co_await Until([this] { return !paused && !IsOutOfAmmo(); });
    clawSprite->Play("closing");
    LoadBalloon();
}

Template Contraption::NextTemplate()
{
    if (specialMeter >= specialMeterMax && special_balloon_template) {
        specialMeter = 0; // the bar stays full for as long as the special balloon hangs there
        return special_balloon_template;
    }
    // The index moves only here, so a special balloon does not use up a turn. Three entries give
    // 0, 1, 2, then 0 again.
    return balloons.empty() ? balloon_template : balloons[spawnBalloonIndex++ % balloons.size()];
}

void Contraption::LoadBalloon()
{
    // Lets go of the balloon thrown before. This also clears the pointer, so that the check below
    // can tell whether a new one was made.
    UnloadBalloon(false);
    const Template next = NextTemplate();
    if (next)
        balloon_loaded = Object().AddChild(next).SetPosition(claw->Position()).Get<Balloon>();
    if (!balloon_loaded) {
        Log::Warning("Contraption:LoadBalloon: Failed to instantiate balloon.");
        return;
    }
    balloon_loaded->OnBurst.Add(*this, &Contraption::Notify_Burst);
    // Ammo is paid on loading, not on throwing, and a failed load costs nothing.
    --ammoCount;
    GotoState(States::Loaded);
}

void Contraption::UnloadBalloon(bool balloonBurst)
{
    if (!balloon_loaded)
        return;
    // Once dropped, a balloon that is still flying can no longer trigger Notify_Burst. Its object
    // is not destroyed here.
    balloon_loaded->OnBurst.Remove(*this);
    balloon_loaded = nullptr;
    GotoState(balloonBurst ? States::Burst : States::Unloaded);
}

void Contraption::IncreaseScore(int points)
{
    if (points <= 0)
        return;
    if (levelController)
        levelController->AddScore(points, LevelController::ScoreType::BALLOON);
    if (rewardLabelTemplate)
        Object().AddChild(rewardLabelTemplate).Get<ScoreLabel>()->SetText(fmt::format("+ {}", points));
}

void Contraption::UpdateAmmoLabel()
{
    if (ammoLabel)
        ammoLabel->text = fmt::format("{:.2f}", ammoCount);
}

void Contraption::FaceClawAndSpout()
{
    constexpr float UpAxis = 90;
    // Angle 0 points up, hence the 90 degrees taken off: a spout straight above the claw, after
    // the offset, gives 0.
    const float angle = AngleOf(spout->Position() + SpoutAimOffset - claw->Position()) - UpAxis;
    spout->SetAngle(angle);
    claw->SetAngle(angle);
}

void Contraption::FollowBalloon()
{
    // Without a sprite root the claw stays where it is, but is still turned to the spout.
    if (balloon_loaded && balloon_loaded->SpriteRoot())
        claw->SetPosition(balloon_loaded->SpriteRoot()->Position() + InFront);
    FaceClawAndSpout();
}

void Contraption::UpdateTetherLine()
{
    if (!tetherLine)
        return;
    const float z = Object().Position().z + TetherDepth;
    // Both ends share one depth, so the length is measured in the plane. The insets shorten the
    // line: a spout 2 units above the claw leaves 0.6.
    const Vec3 start(Vec2(spout->Position() - TetherInset), z);
    const Vec3 end(Vec2(claw->Position() + TetherInset), z);
    const float length = glm::distance(start, end);
    // The line keeps its previous ends and widths when the two points nearly meet.
    if (length < ShortestTether)
        return;
    tetherLine->endWidth = (1 - length) / 2;
    tetherLine->startWidth = tetherLine->endWidth / 2;
    tetherLine->start = start;
    tetherLine->end = end;
}

} // namespace zelmo
