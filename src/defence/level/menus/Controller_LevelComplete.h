#pragma once

#include "defence/level/LevelController.h"
#include "defence/level/menus/Controller_Chalkboards.h"

namespace zelmo {

/// The screen after a level: its result and times, a beaker that fills up to the stars earned, the score
/// counted up by its sources, and the hat of the subobjective.
class Controller_LevelComplete final : public Controller_Chalkboards {
public:
    /// Local heights of the water's surface: empty, and at each star.
    static constexpr std::array<float, 4> BeakerMarks{-3.236176F, -2.734179F, -0.3154545F, 2.057632F};

    Template DataLabel_Uploading;    ///< the closing label for a player who is signed in
    Template DataLabel_LoginRequest; ///< and for one who is not
    Color CompleteLabelColor;
    Color FailLabelColor;

    /// Fills "Chalkboards/LevelStatsChalkboard", for a screen that has one.
    void initLevelStatsChalkboard();

private:
    void OnStart() override;
    void IntroBegin() override;
    void ShowBegin() override;
    void ShowEnd() override;

    void FillEndBoard();
    Routine FillBeaker();
    float BeakerTarget() const;
    void SetWaterHeight(float height);
    void RevealStarsUpTo(float height);
    Routine CountScore();
    Routine CountBucket(Template labelTemplate, LevelController::ScoreType bucket);
    void ShowScore(float shown);
    void ShowClosingLabel();

    Ref<LevelController> level;
    Ref<SceneObject> board;
    Ref<SceneObject> labelRoot;
    int countedScore = 0;
    int revealedStars = 0;
};

} // namespace zelmo
