/*
 * Leads a level from intro through gameplay and pauses to victory or defeat, then to the finish
 * screen and the next scene. OnCreate finds the widgets, OnStart the logger, and a routine enters
 * Intro once the level is not paused. End picks the outcome once; the outcome's begin step stops
 * play, reports and saves, and the outro timer leads on to Finish. Score, times and balloon counts
 * gather along the way and feed the log events and the saved record.
 */
#include "defence/level/LevelController.h"

#include "core/save/GameDataManager.h"
#include "core/services/GameCompletion.h"
#include "core/services/GameInfo.h"
#include "core/services/SceneManager_DF.h"
#include "core/text/Localizer.h"
#include "core/widgets/ProgressBar.h"
#include "defence/launcher/balloon/Balloon.h"
#include "defence/level/SoundManager_DF.h"
#include "defence/level/director/SceneDirector.h"
#include "defence/level/menus/Controller_Chalkboards.h"
#include "defence/level/objectives/Subobjective.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "server/UserAuthenticator.h"
#include "telemetry/LocationLogTracker.h"
#include "telemetry/Logger.h"
#include "telemetry/messages/DefenceEvents.h"
#include "telemetry/messages/GameEvents.h"

namespace zelmo {

void LevelController::InitStates()
{
    AddState({.name = States::Intro,
              .OnStateBegin = &LevelController::IntroBegin,
              .OnStateUpdate = &LevelController::IntroUpdate,
              .OnStateEnd = &LevelController::SendLevelEvent_LevelStartMessage});
    // The time in gameplay is not reset on entry, so it adds up across pauses.
    AddState({.name = States::Gameplay,
              .OnStateBegin = [this] { NotifyResume(); },
              .OnStateUpdate = &LevelController::GameplayUpdate});
    AddState({.name = States::Victory,
              .OnStateBegin = &LevelController::VictoryBegin,
              .OnStateUpdate = &LevelController::OutroUpdate});
    AddState({.name = States::Defeat,
              .OnStateBegin = &LevelController::DefeatBegin,
              .OnStateUpdate = &LevelController::OutroUpdate});
    AddState({.name = States::Paused,
              .OnStateBegin = &LevelController::PausedBegin,
              .OnStateEnd = &LevelController::PausedEnd});
    AddState({.name = States::Finish, .OnStateBegin = &LevelController::FinishBegin});
}

void LevelController::OnCreate()
{
    StateMachineObject::OnCreate();
    levelName = SceneLoader::CurrentName();
    introDirector = Scene::Find<SceneDirector>(introSceneDirectorName);
    FindWidgets();
}

void LevelController::FindWidgets()
{
    // An empty name means that the level has no such widget and is passed over silently; a name
    // that finds nothing is logged as an error.
    if (SceneObject* bar = progressBarObjectName.empty() ? nullptr : FindRequired(progressBarObjectName)) {
        progressBar = bar->Get<ProgressBar>();
        if (!progressBar)
            Log::Error("{} doesn't have a progress bar component attached to it but LevelController is "
                       "trying to use it as a ProgressBar",
                       progressBarObjectName);
    }
    if (SceneObject* overlay =
            globalTextOverlayObjectName.empty() ? nullptr : FindRequired(globalTextOverlayObjectName)) {
        levelEndText = overlay->Get<TextRenderer>();
        if (!levelEndText)
            Log::Error("{} doesn't have a text attached to it", globalTextOverlayObjectName);
    }
}

SceneObject* LevelController::FindRequired(const std::string& objectName)
{
    SceneObject* object = Scene::Find(objectName);
    if (!object)
        Log::Error("LevelController cannot find an object name: {}", objectName);
    return object;
}

LogList LevelController::DescribeObjective(std::string_view type, std::optional<LogList> objectIDs)
{
    LogTable objective;
    objective.Set("objectiveType", type);
    // Without a list the key is left out altogether, which differs from an empty list.
    if (objectIDs)
        objective.Set("objectIDs", std::move(*objectIDs));
    return {objective};
}

void LevelController::OnStart()
{
    if (auto* loader = SceneManager_DF::Get())
        levelInstanceID = loader->GetSceneCount(levelName);

    // Must be found before the first Queue, which drops its message when there is no logger.
    logger = FindService<Logger>();
    if (!StaticGlobals())
        Log::Error("LevelController::Start: globals is null.");
    else if (!logger)
        Log::Error("LevelController::Start: logger is null");

    // This only logs; the level begins whatever is missing.
    WarnOfMissingScoreSources();
    Queue(InfoEvent_LevelInfo(levelID, levelName, GetObjectiveTypeInfo()));
    Start(BeginLevel());
}

void LevelController::WarnOfMissingScoreSources() const
{
    if (!Scene::Find("Campfire"))
        Log::Warning("No spawner waves found for score calculation");
    if (!Scene::Find(gameplayLayerName)) {
        Log::Warning("No buildings with animType 'AnimController_DamageStates' found for score calculation");
        Log::Warning("No flowers found for score calculation");
    }
    if (!Subobjective::Find())
        Log::Warning("No subobjective found for score calculation");
}

Routine LevelController::BeginLevel()
{
    // At least one frame passes even when nothing is paused, and the wait then lasts as long as
    // the pause does.
    do
        co_await NextFrame();
    while (paused);
    // The level may have been ended during the wait, and the intro must not replace its outcome.
    if (!ended)
        GotoState(States::Intro);
}

void LevelController::OnUpdate()
{
    StateMachineObject::OnUpdate();
    // Counts in every state, pauses included, unlike timeInGameplay, which grows in Gameplay
    // alone.
    levelTime += Time::Delta();
}

LevelValues LevelController::CurrentLevelValues() const
{
    return {Time::Now(), levelTime, levelName, levelID, levelInstanceID, timeInGameplay};
}

ProgressBar* LevelController::GetProgressBar() const
{
    return progressBar;
}

void LevelController::AddScore(int points, ScoreType bucket)
{
    // An index outside the buckets throws here, before the total is changed.
    scoreBuckets.at(static_cast<std::size_t>(bucket)) += points;
    score += points;
    // Worked out anew from the total, highest threshold first. With thresholds 100, 200 and 300, a
    // score of 250 gives 2 stars, and negative points can take a star away again.
    stars = score >= star3Score ? 3 : score >= star2Score ? 2 : score >= star1Score ? 1 : 0;
    OnScoreUpdate(score, points);
    Queue(LevelEvent_Score(CurrentLevelValues(), points, score));
}

void LevelController::notifyBalloonFlicked(const Balloon& balloon)
{
    ++balloonsFlicked;
    const int stage = balloon.GetCurrentStageIndex();
    // Other stages, such as 0, count in the total but in no stage slot. The bound also keeps the
    // index within the array.
    if (stage >= 1 && stage <= LastBalloonStage)
        ++stageBalloons[stage];
}

void LevelController::IntroBegin()
{
    // Reset before the open event, which carries the level time.
    levelTime = 0;
    Queue(LevelEvent_Open(CurrentLevelValues()));
    // Holds the listeners during the intro; entering Gameplay resumes them.
    NotifyPause();
    if (auto* sounds = SoundManager_DF::Find())
        sounds->StartBackgroundMusic();
    if (introDirector)
        introDirector->BeginScene();
}

void LevelController::IntroUpdate()
{
    // With no director there is nothing to wait for. With one, RequestGameStart moves the level
    // on.
    if (!introDirector)
        GotoState(States::Gameplay);
}

void LevelController::RequestGameStart()
{
    // Requests outside the intro are ignored, so a late or repeated one cannot pull a paused or
    // ended level back into play.
    if (IsInState(States::Intro))
        GotoState(States::Gameplay);
}

void LevelController::GameplayUpdate()
{
    timeInGameplay += Time::Delta();
}

void LevelController::Pause()
{
    // Limited to Gameplay, so the intro and the outro cannot be replaced by a pause.
    if (IsInState(States::Gameplay))
        GotoState(States::Paused);
}

void LevelController::Unpause()
{
    if (IsInState(States::Paused))
        GotoState(States::Gameplay);
}

void LevelController::PausedBegin()
{
    NotifyPause();
    Queue(LevelEvent_Pause(CurrentLevelValues(), "Pause"));
    SendLocations();
}

void LevelController::PausedEnd()
{
    // On the way back to Gameplay the listeners are told to resume here and again by that state's
    // begin step, so they must bear a repeated call.
    NotifyResume();
    Queue(LevelEvent_Pause(CurrentLevelValues(), "Resume"));
    SendLocations();
}

void LevelController::End(StateName state, std::string_view textKey)
{
    // The first outcome stands: a defeat reported after a victory has no effect.
    if (std::exchange(ended, true))
        return;
    // Set before the state changes, because the outcome's begin step puts this text on the
    // overlay. An empty key leaves the string as it was.
    if (!textKey.empty())
        levelEndString = Localizer::LocalizeText(textKey);
    GotoState(state);
}

void LevelController::VictoryBegin()
{
    NotifyPause();
    NotifyVictory();
    SoundManager_DF::Silence(false);
    // The time award must be added before BeginOutro, whose end event carries the score, and
    // before SaveVictory, which records score and stars.
    AddScore(TimeAward(), ScoreType::TIME_VS_PAR);
    BeginOutro();
    if (logger)
        logger->addCompletedLevel(std::to_string(levelID));
    SendLocations();
    SaveVictory();
    if (logger)
        logger->RetryFailedBatches();
}

void LevelController::DefeatBegin()
{
    NotifyPause();
    NotifyDefeat();
    SoundManager_DF::Silence(false);
    BeginOutro();
    if (logger && logger->ActiveSession())
        logger->forceBatch();
    // A defeat saves the game data as it stands; this level's results are merged in on a victory
    // alone.
    if (auto* saves = FindService<GameDataManager>())
        saves->saveGame();
}

void LevelController::BeginOutro()
{
    // Set anew for each outcome, since OutroUpdate counts it down to below zero.
    timeInOutro = outroDelay;
    SendLevelEvent_LevelEndMessage();
    if (levelEndText)
        levelEndText->text = levelEndString;
}

void LevelController::SendLevelEvent_LevelStartMessage()
{
    Queue(LevelEvent_LevelStart(CurrentLevelValues()));
}

void LevelController::SendLevelEvent_LevelEndMessage()
{
    Queue(LevelEvent_LevelEnd(CurrentLevelValues(), score, std::string(Outcome())));
}

int LevelController::TimeAward() const
{
    // Equal par times would divide by zero, so lateness is then a step: 0 up to the par time, 1
    // after it. Otherwise it rises evenly and is clamped: with par times 60 and 120, 90 seconds
    // gives 0.5.
    float lateness = timeInGameplay > minParTime ? 1 : 0;
    if (maxParTime != minParTime)
        lateness = Clamp01((timeInGameplay - minParTime) / (maxParTime - minParTime));
    const auto least = static_cast<float>(minScoreAwardForTime);
    const auto most = static_cast<float>(maxScoreAwardForTime);
    return static_cast<int>(most - Lerp(least, most, lateness));
}

void LevelController::SaveVictory()
{
    auto* saves = FindService<GameDataManager>();
    if (!saves) {
        Log::Warning("LevelController: unable to find game data manager. Could not load level information");
        return;
    }
    // The record is a local copy, so the merged results have to be handed back with
    // updateLevelData before the save.
    LevelData record = saves->Data().getLevelData(levelName);
    AddResultsTo(record);
    saves->Data().updateLevelData(record);
    saves->saveGame();
}

// Merges this run into what earlier runs left. Score, stars and time keep the better value, so 2
// stars do not replace a stored 3, and a subobjective once complete stays so. The counts are added
// up over runs, so calling this twice for one run would count it twice.
void LevelController::AddResultsTo(LevelData& record) const
{
    record.locked = false;
    record.complete = true;
    record.subObjectiveComplete = record.subObjectiveComplete || SubobjectiveComplete;
    record.score = std::max(record.score, score);
    record.stars = std::max(record.stars, stars);
    record.bestTime = std::min(record.bestTime, timeInGameplay);

    record.balloonsBurst += balloonsBurst;
    record.balloonsFlicked += balloonsFlicked;
    record.waterGenerated += waterGenerated;
    record.plantoidsSaved += plantoidsSaved;
    record.stage1Balloons += stageBalloons[1];
    record.stage2Balloons += stageBalloons[2];
    record.stage3Balloons += stageBalloons[3];
    record.stage4Balloons += stageBalloons[4];
    record.stage5Balloons += stageBalloons[5];
}

void LevelController::OutroUpdate()
{
    timeInOutro -= Time::Delta();
    if (timeInOutro < 0)
        GotoState(States::Finish);
}

void LevelController::FinishBegin(const State&, const State* previous)
{
    if (SceneObject* hud = Scene::Find(GUICameraName + "/HUD"))
        hud->SetActive(false);
    if (SceneObject* buttons = Scene::Find(GUICameraName + "/LevelCompleteRollout"))
        buttons->SetActive(true);
    // Victory and Defeat both lead here, so the state just left tells the screen which it was. The
    // template's instance must carry a Controller_Chalkboards, as the result is used without a
    // test.
    if (levelCompleteTemplate)
        levelCompleteTemplate.Instantiate().Get<Controller_Chalkboards>()->Victory =
            previous && previous->name == States::Victory;
}

void LevelController::Continue()
{
    // With no next level named, the player goes back to the common code rather than to a scene.
    if (nextLevel.empty())
        ReturnToCommonCode();
    else
        LeaveFor(nextLevel, false);
}

void LevelController::Restart()
{
    LeaveFor(levelName, false);
}

void LevelController::ReturnToLevelSelect()
{
    LeaveFor("000_02_LevelSelect", true);
}

void LevelController::ReturnToCommonCode()
{
    // A second request to leave stops here, so the game is completed once.
    if (!BeginLeaving(true))
        return;

    CompleteGameAndReturn(GameInfo::GAME_DF, Lookup<UserAuthenticator>()->UnregisteredSession);
}

bool LevelController::BeginLeaving(bool stopMusic)
{
    // Shared by all the ways out: the first caller gets true and may load, and later ones get
    // false. A double press therefore cannot load two scenes or send two close events.
    if (std::exchange(leaving, true))
        return false;
    SoundManager_DF::Silence(stopMusic);
    // Sent before the scene changes, and by a static call that does not depend on the logger found
    // in OnStart.
    Logger::QuickQueueMessage(LevelEvent_Close(CurrentLevelValues()));
    return true;
}

void LevelController::LeaveFor(const std::string& sceneName, bool stopMusic)
{
    if (BeginLeaving(stopMusic))
        Lookup<SceneManager_DF>()->LoadScene(sceneName);
}

void LevelController::Queue(LogMessage&& message) const
{
    // Without a logger the message is dropped, so callers need no test of their own.
    if (logger)
        logger->QueueMessage(message);
}

void LevelController::SendLocations() const
{
    // The tracker is optional; without one on this object no locations are sent.
    if (auto* tracker = Get<LocationLogTracker>())
        tracker->SendLog();
}

} // namespace zelmo
