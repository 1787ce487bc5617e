/*
 * Takes a maze level from its start through play to its outro. Changes on the board queue a path
 * search, which OnUpdate runs at most once a frame. A path found leads to Win, and after the tiles
 * have lit up to DoLevelOutro, then to EndLevel, which reports the result and asks
 * LevelController_PX for the next scene. Calling DoLevelOutro without a win ends the level as
 * skipped. From either point beginOutro stops the timers and any further search.
 */
#include "maze/GameController_PX.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "maze/LevelController_PX.h"
#include "maze/LevelMessages.h"
#include "maze/SoundManager_PX.h"
#include "maze/blockers/RevealBlocker.h"
#include "maze/blockers/TimedBlocker.h"
#include "maze/effects/BonusPanel.h"
#include "maze/effects/BotFX.h"
#include "maze/effects/SceneParticles.h"
#include "maze/grid/BoardFraming.h"
#include "maze/grid/Grid.h"
#include "maze/grid/LinkedTile.h"
#include "maze/grid/ShuffleBlockedController.h"
#include "maze/grid/Tile.h"
#include "maze/hud/Labels.h"
#include "maze/hud/SkipLevelPopup.h"
#include "maze/minigame/MinigameController.h"

namespace zelmo {
namespace {

constexpr float IntroLockSeconds = 0.5F;
constexpr float LightSecondsPerStep = 0.1F;
constexpr float LightFadeSeconds = 0.5F;
constexpr float StarsDelay = 0.75F;
constexpr float RestartDelay = 1.5F;
constexpr float ParticleFadeSeconds = 2.5F;
constexpr float OutroSeconds = 3;

bool TossCoin()
{
    return Random::Value() < 0.5F;
}

void TurnObject(SceneObject& object, int quarters)
{
    constexpr float QuarterTurn = 90;
    object.SetLocalAngle(object.LocalAngle() + QuarterTurn * static_cast<float>(quarters));
}

} // namespace

void GameController_PX::OnCreate()
{
    Instance = this;
    // Kept before OnUpdate starts to count the timers down, as the fields themselves lose their
    // starting values.
    StartHintTime = TimeToHint;
    StartSkipTime = TimeToSkip;
    StartSkipPopupTime = TimeToSkipPopup;
    // The last level may have ended in the middle of a countdown.
    *TimedBlocker::BlockOtherTiles = false;
}

void GameController_PX::OnStart()
{
    // The flips are settled before the grid aligns the robots and begins the level, and the
    // level-begin message reports the same values.
    if (AllowRandomMirroring) {
        TileGrid->VerticalFlip = TossCoin();
        TileGrid->HorizontalFlip = TossCoin();
    }
    TileGrid->AlignTransform(*StartPoint);
    TileGrid->AlignTransform(*EndPoint);
    StartPoint->Get<BotFX>()->OnIntro();
    EndPoint->Get<BotFX>()->OnIntro();
    TileGrid->BeginLevel(StartPoint->LocalPosition());

    lockAndUnlockIn(IntroLockSeconds);
    // Has the first update check the reveal blockers and the path without waiting for a tap.
    QueuePathUpdate();
    QueueLevelMessage<LevelEvent_LevelBegin>(TileGrid->GetGridAsString(), TileGrid->HorizontalFlip,
                                             TileGrid->VerticalFlip);
    Reveal();
    ChangeLanguage();
}

void GameController_PX::Reveal()
{
    // The level runs without sound if there is no manager. The overlay stopped here is the one
    // that Win starts.
    if (SoundManager_PX* sounds = SoundManager_PX::Find()) {
        sounds->StartBackgroundMusic();
        sounds->StopBackgroundOverlayMusic();
    }
    FrameBoard(*Camera::Main(), TileGrid->Object(), MinCameraSize);
}

void GameController_PX::OnUpdate()
{
    if (!beginOutro) {
        LevelTime += Time::RealDelta();
        for (float* timer : {&TimeToHint, &TimeToSkip, &TimeToSkipPopup})
            *timer -= Time::Delta();
        // However many requests came in since the last update, they cost one search. The flag
        // stays set during that search and is cleared afterwards.
        if (pathUpdateQueued)
            UpdatePath();
    }
    // This also drops what the reveal blockers have just asked for.
    pathUpdateQueued = false;
}

void GameController_PX::UpdatePath()
{
    const PathResults results = TileGrid->PathBetween(StartPoint->Position(), EndPoint->Position());
    // The blockers hear about the points reached even when the path is incomplete.
    for (RevealBlocker* blocker : Scene::FindAll<RevealBlocker>())
        blocker->CheckConnected(results.PointsOnPath);
    if (results.PathFound)
        Win(results.PointsOnPath);
}

void GameController_PX::Win(const std::vector<GridPoint>& path)
{
    TileGrid->HighlightTiles(path);
    TileGrid->GetGridAsStringForHintSystem(path);
    // Set at once rather than in DoLevelOutro, so that the timers stand still and no second search
    // can win again while the tiles light up.
    Locked = Victory = beginOutro = true;
    for (const auto& robot : {StartPoint, EndPoint}) {
        robot->Get<BotFX>()->Bounce();
        robot->Get<BotFX>()->Emit();
    }
    // A path of 12 points takes 12 * 0.1 + 0.5 = 1.7 seconds before the outro begins.
    const float lighting = static_cast<float>(path.size()) * LightSecondsPerStep + LightFadeSeconds;
    After(lighting, [this] { DoLevelOutro(); });

    if (SoundManager_PX* sounds = SoundManager_PX::Find())
        sounds->StartBackgroundOverlayMusic();
    SoundManager_PX::Play(SoundType_PX::SmallVictory_01_nl);
}

void GameController_PX::DoLevelOutro()
{
    // The delayed call from Win and a direct call may both arrive. The first one wins, so EndLevel
    // is scheduled just once from here.
    if (std::exchange(outroPlayed, true))
        return;

    if (SceneObject* tutorial = Scene::Find("Canvas/Tutorial_Panel"))
        tutorial->SetActive(false);
    if (const auto* minigame = Scene::FindFirst<MinigameController>())
        minigame->Object().SetActive(false);
    // Already set after a win. For a skipped or restarted level it is set here, and keeps a late
    // path from turning the skip into a victory.
    beginOutro = true;
    StartPoint->Get<BotFX>()->OnOutro();
    EndPoint->Get<BotFX>()->OnOutro();
    TileGrid->EndLevel(EndPoint->LocalPosition());
    for (SceneParticles* particles : Scene::FindAll<SceneParticles>())
        particles->FadeOut(ParticleFadeSeconds);
    // The timers have stood still since the win, so the time spent lighting the path costs no
    // stars.
    if (auto* stars = Scene::FindFirst<BonusPanel>())
        stars->BeginAnimation(SuccessValue(), StarsDelay);
    After(OutroSeconds, [this] { EndLevel(); });
}

int GameController_PX::SuccessValue() const
{
    // With the default timers, a win after 45 seconds leaves 15 until the hint and earns three
    // stars. After 100 seconds the hint timer is at -40 and the popup timer at 80, which earns
    // two, and after 200 seconds both are below 0, which earns one. TimeToSkip plays no part.
    if (!Victory)
        return BonusPanel::NoStars;
    if (TimeToHint > 0)
        return BonusPanel::ThreeStars;
    return TimeToSkipPopup > 0 ? BonusPanel::TwoStars : BonusPanel::OneStar;
}

void GameController_PX::EndLevel()
{
    constexpr int Score = 0;
    constexpr int InstanceID = 1;
    // Queued before the call below, which closes the open batch, so the result goes out with the
    // level it belongs to.
    Logger::QuickQueueMessage(
        LevelEvent_LevelEnd_PX(MazeLevelValues(InstanceID), Score, Victory ? "won" : "skipped"));
    LevelController_PX::GoToNextLevel(SceneLoader::CurrentName());
}

void GameController_PX::BeginRestartLevel()
{
    DoLevelOutro();
    // Has to stay shorter than OutroSeconds. When this call starts the outro, the scene is
    // reloaded after 1.5 seconds, before EndLevel is due at 3, so no result is reported and the
    // sequence does not advance.
    After(RestartDelay, [this] { RestartLevel(); });
}

void GameController_PX::RestartLevel()
{
    SceneLoader::Load(SceneLoader::CurrentName());
}

void GameController_PX::lockAndUnlockIn(float seconds)
{
    lockInput();
    After(seconds, [this] { unlockInput(); });
}

bool GameController_PX::ShuffleSprite(Tile& tile)
{
    return ShuffleBlockedController::Instance->AssignShape(tile.Get<SpriteRenderer>()->sprite);
}

void GameController_PX::AlignLevel()
{
    // Puts everything back on the grid: its children first, then the two robots, then the angles
    // of the tiles.
    TileGrid->AlignChildren();
    TileGrid->AlignTransform(*StartPoint);
    TileGrid->AlignTransform(*EndPoint);
    for (Tile* tile : TileGrid->Object().GetAllInChildren<Tile>())
        tile->AlignRotations();
}

void GameController_PX::RandomizeTileRotations()
{
    for (SceneObject* child : TileGrid->Object().Children()) {
        if (child->GetInChildren<LinkedTile>()) {
            const int quarters = Random::Integer(0, QuartersPerTurn);
            // All linked tiles in the scene turn by the same amount, so they keep their angles
            // relative to each other. Further children with links turn the whole set again, which
            // preserves this too.
            for (const LinkedTile* link : Scene::FindAll<LinkedTile>())
                TurnObject(link->GetParent().Object(), quarters);
        } else if (!child->Get<Tile>()->CannotRotate) {
            TurnObject(*child, Random::Integer(0, QuartersPerTurn));
        }
    }
}

void GameController_PX::ChangeLanguage()
{
    SkipLevelPopup::ChangeLanguage();
    LocalizeLabelAt("Canvas/Tutorial_Panel/Tutorial_Text_Rotate", "Tap_to_Rotate");
    LocalizeLabelAt("Canvas/Tutorial_Panel/Tutorial_Text_Path", "Make_a_path_to_connect_Red_and_Blue");
}

} // namespace zelmo
