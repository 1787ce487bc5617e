#pragma once

#include "core/state/StateMachineObject.h"
#include "telemetry/messages/LogMessage.h"

#include <array>

namespace zelmo {

class Balloon;
class Logger;
class ProgressBar;
class SceneDirector;
class TextRenderer;
struct LevelData;

/// Runs one level from its intro to its end: the states "intro", "gameplay", "paused", "victory", "defeat"
/// and "finish", the clocks, the score, the level's messages and saved record, and the ways out. A subclass
/// gives the objective; this class alone never ends a level.
class LevelController : public StateMachineObject, public LevelValuesSource {
public:
    struct States {
        static constexpr StateName Intro{"intro"};
        static constexpr StateName Gameplay{"gameplay"};
        static constexpr StateName Paused{"paused"};
        static constexpr StateName Finish{"finish"};
        static constexpr StateName Victory{"victory"};
        static constexpr StateName Defeat{"defeat"};
    };

    enum class ScoreType {
        UNIT_KILL,
        BUILDING_STATE,
        CONTRAPTION_STATE,
        TIME_VS_PAR,
        BALLOON,
        SUB_OBJECTIVE,
        BONUS,
        MISC
    };

    static constexpr auto ObjectName = "LevelController";
    static constexpr int LastBalloonStage = 5;

    std::string visibleName; ///< a text key
    int levelID = -1;
    std::string GUICameraName = "GUICamera";
    std::string gameplayLayerName = "100_GameplayLayer";
    std::string progressBarObjectName; ///< empty for a level without a bar
    std::string introSceneDirectorName = "DefaultIntroSceneDirector";
    std::string globalTextOverlayObjectName; ///< empty for a level without an end text
    Template levelCompleteTemplate;
    std::string nextLevel = "000_01_MainMenu"; ///< when empty, the game is complete after this level
    float outroDelay = 3;                      ///< seconds from the ending to the level-complete screen
    float minParTime = 0;                      ///< seconds of play that still earn the whole time award
    float maxParTime = 1000;                   ///< seconds of play that earn none
    int minScoreAwardForTime = 0;
    int maxScoreAwardForTime = 10;
    int star1Score = 100;
    int star2Score = 200;
    int star3Score = 300;

    // The labels with which the level-complete screen counts up the score.
    Template ScoreLabelUnits;
    Template ScoreLabelBldg;
    Template ScoreLabelContraption;
    Template ScoreLabelTime;
    Template ScoreLabelBalloon;
    Template ScoreLabelBonus;
    Template ScoreLabelSubobjective;
    Template ScoreLabelMisc; ///< the points of the score buckets

    bool SubobjectiveComplete = false;

    /// With the new total and the points just added.
    Event<int, int> OnScoreUpdate;
    /// The level's objects stand still from the one to the other: in the intro, in a pause and after the end.
    Event<> NotifyPause;
    Event<> NotifyResume;
    Event<> NotifyVictory;
    Event<> NotifyDefeat;

    /// The controller of the open level, or null.
    static LevelController* Find() { return Scene::Find<LevelController>(ObjectName); }

    LevelValues CurrentLevelValues() const override;
    /// Seconds since the intro began, pauses included.
    float CurrentLevelTime() const { return levelTime; }
    float TimeInGameplay() const { return timeInGameplay; }
    int CurrentLevelID() const { return levelID; }
    int CurrentLevelInstanceID() const { return levelInstanceID; }
    const std::string& CurrentLevelName() const { return levelName; }
    ProgressBar* GetProgressBar() const;

    void AddScore(int points, ScoreType bucket);
    int Score() const { return score; }
    int Stars() const { return stars; }
    int GetScoreByType(ScoreType bucket) const { return scoreBuckets.at(static_cast<std::size_t>(bucket)); }

    void notifyBalloonFlicked(const Balloon& balloon);
    void notifyBalloonBurst() { ++balloonsBurst; }
    void notifyWaterGenerated(int droplets) { waterGenerated += droplets; }
    void notifyPlantoidSaved() { ++plantoidsSaved; }
    int BalloonsBurst() const { return balloonsBurst; }
    int BalloonsFlicked() const { return balloonsFlicked; }
    int WaterGenerated() const { return waterGenerated; }
    int PlantoidsSaved() const { return plantoidsSaved; }
    /// Balloons thrown, by fill stage from 1.
    const std::array<int, LastBalloonStage + 1>& StageBalloons() const { return stageBalloons; }

    void RequestGameStart();
    /// Only play can be paused: to enter another state again would repeat its messages and restart its
    /// clocks.
    void Pause();
    void Unpause();

    // The ways out. The first one taken holds.
    void Continue();
    void Restart();
    void ReturnToLevelSelect();
    void ReturnToCommonCode();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual LogList GetObjectiveTypeInfo() { return {}; }
    virtual std::string_view Outcome() const { return "neutral"; }
    virtual void GameplayUpdate();

    /// The first ending is final. Without a text key the level ends with "Level Complete".
    void Win(std::string_view textKey = {}) { End(States::Victory, textKey); }
    void Lose(std::string_view textKey = {}) { End(States::Defeat, textKey); }

    static LogList DescribeObjective(std::string_view type, std::optional<LogList> objectIDs = {});
    /// The object of that name; null, after an error, when there is none.
    static SceneObject* FindRequired(const std::string& objectName);

private:
    void InitStates() final;
    Routine BeginLevel();
    void IntroBegin();
    void IntroUpdate();
    void VictoryBegin();
    void DefeatBegin();
    void OutroUpdate();
    void PausedBegin();
    void PausedEnd();
    void FinishBegin(const State&, const State* previous);

    void End(StateName state, std::string_view textKey);
    void BeginOutro();
    void SendLevelEvent_LevelStartMessage();
    void SendLevelEvent_LevelEndMessage();
    int TimeAward() const;
    void SaveVictory();
    void AddResultsTo(LevelData& record) const;
    bool BeginLeaving(bool stopMusic);
    void LeaveFor(const std::string& sceneName, bool stopMusic);
    void FindWidgets();
    void WarnOfMissingScoreSources() const;
    void Queue(LogMessage&& message) const;
    void SendLocations() const;

    std::string levelName;
    int levelInstanceID = -1;
    float levelTime = 0;
    float timeInGameplay = 0;
    float timeInOutro = 0;
    bool ended = false;
    bool leaving = false;
    std::string levelEndString = "Level Complete";

    int score = 0;
    int stars = 0;
    std::array<int, static_cast<std::size_t>(ScoreType::MISC) + 1> scoreBuckets{};
    int balloonsBurst = 0;
    int balloonsFlicked = 0;
    int waterGenerated = 0;
    int plantoidsSaved = 0;
    std::array<int, LastBalloonStage + 1> stageBalloons{};

    Ref<ProgressBar> progressBar;
    Ref<SceneDirector> introDirector;
    Ref<TextRenderer> levelEndText;
    Ref<Logger> logger;
};

} // namespace zelmo
