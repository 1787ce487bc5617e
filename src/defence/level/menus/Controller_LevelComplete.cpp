/*
 * Runs the screen at a level's end, which reports the result and then plays it out. OnStart finds
 * the boards and the level and enters Intro, where the end board is filled before the screen
 * slides in. In Show two routines run side by side: one raises the water in the beaker, reveals
 * the stars and awards the hat, the other counts the score up bucket by bucket. They share the
 * level and the board, while revealedStars and countedScore carry their progress.
 */
#include "defence/level/menus/Controller_LevelComplete.h"

#include "core/save/GameDataManager.h"
#include "core/text/Localizer.h"
#include "defence/level/SoundManager_DF.h"
#include "defence/level/hud/ScoreLabel.h"
#include "defence/level/menus/MenuSprites.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "server/UserAuthenticator.h"

namespace zelmo {

namespace {

using enum DefenceSound;

constexpr float BeakerHalfWidth = 2.2F;
constexpr float FillSeconds = 3;
constexpr float HatDelay = 1.5F;
constexpr std::array StarSounds{UI_StarAppear1, UI_StarAppear2, UI_StarAppear3};

void SetLoop(DefenceSound sound, bool playing)
{
    auto* sounds = SoundManager_DF::Find();
    if (sounds && playing)
        sounds->PlayLoop(sound);
    else if (sounds)
        sounds->StopLoop(sound);
}

std::string StarPath(int number)
{
    return fmt::format("BeakerAndStars/Star{}", number);
}

} // namespace

void Controller_LevelComplete::OnStart()
{
    // The base goes first, since it finds chalkboards, which the next line needs.
    Controller_Chalkboards::OnStart();
    board = chalkboards->Find("LevelEndChalkboard");
    labelRoot = board->Find("EmptyBox/ScoreLabelRoot");
    SetWaterHeight(BeakerMarks.front());

    level = Scene::FindFirst<LevelController>();
    // The boards take their figures from the level, so without one Intro is not entered here and
    // the screen stays below.
    if (!level)
        return Log::Warning("No level controller found for Controller_LevelComplete to use");
    GotoState(States::Intro);
}

void Controller_LevelComplete::IntroBegin()
{
    FillEndBoard();
    SoundManager_DF::Play(Victory ? UI_Firework : UI_LevelFail);
    Controller_Chalkboards::IntroBegin();
}

void Controller_LevelComplete::FillEndBoard()
{
    setChildText(*board, "LevelName", Localizer::LocalizeText(level->visibleName));
    setChildTextColor(*board, "CompleteText", Localizer::LocalizeText(Victory ? "Complete" : "Fail"),
                      Victory ? CompleteLabelColor : FailLabelColor);
    setChildSprite(*board, "Timer", Victory ? "LC_timer_success" : "LC_timer_fail");
    // Both results start with the failed hat; FillBeaker swaps it if the subobjective is complete.
    setChildSprite(*board, "Hat", "LC_hat_fail");
    setChildAnimatedSprite(Object(), "Professor", Victory ? "cheer" : "sad");
    for (int star = 1; Victory && star <= level->Stars(); ++star)
        setChildSprite(*board, StarPath(star), "LC_beaker_starfill");
    ShowScore(0);

    setChildText(*board, "Timer/TimeText", MinutesAndSeconds(level->TimeInGameplay()));
    GameDataManager* saves = GetGameDataManager();
    const std::string best =
        saves ? BestTimeText(saves->Data().getLevelData(level->CurrentLevelName()).bestTime) : "";
    setChildText(*board, "Timer/BestTimeText", best);
    setChildActive(*board, "Timer/BestCaption", !best.empty());
}

void Controller_LevelComplete::initLevelStatsChalkboard()
{
    const auto show = [this](const std::string& path, int count) {
        setChildText(*chalkboards, "LevelStatsChalkboard/" + path, std::to_string(count));
    };
    show("Bursts/BurstText", level->BalloonsBurst());
    show("Droplets/DropletsText", level->WaterGenerated());
    show("Thrown/ThrownText", level->BalloonsFlicked());
    for (int stage = 1; stage <= LevelController::LastBalloonStage; ++stage)
        show(fmt::format("BalloonTypes/Stage{}Text", stage), level->StageBalloons()[stage]);
}

void Controller_LevelComplete::ShowBegin()
{
    Start(FillBeaker());
    Start(CountScore());
}

void Controller_LevelComplete::ShowEnd()
{
    // Leaving the state midway would otherwise let the loops play on, as the routines stop them
    // only at their own ends.
    SetLoop(UI_ScoreTickUp, false);
    SetLoop(UI_ChalkWaterFill, false);
}

Routine Controller_LevelComplete::FillBeaker()
{
    const float target = BeakerTarget();
    const float speed = (target - BeakerMarks.front()) / FillSeconds;
    SetLoop(UI_ChalkWaterFill, true);
    for (float height = BeakerMarks.front(); height < target;) {
        // Capped so that the last step lands on the target exactly. With three stars that is the
        // top mark, which the third star needs to be revealed.
        height = std::min(height + speed * Time::Delta(), target);
        SetWaterHeight(height);
        RevealStarsUpTo(height);
        co_await NextFrame();
    }
    SetLoop(UI_ChalkWaterFill, false);

    co_await Seconds(HatDelay);
    if (level->SubobjectiveComplete) {
        setChildSprite(*board, "Hat", "LC_hat_success");
        SoundManager_DF::Play(UI_EarnHat);
    }
}

// Places the score between the mark of the stars won and the next one. With one star, thresholds
// of 1000 and 2000 and a score of 1500, the water stops halfway between marks 1 and 2.
float Controller_LevelComplete::BeakerTarget() const
{
    const std::array thresholds{0, level->star1Score, level->star2Score, level->star3Score};
    const auto stars = static_cast<std::size_t>(level->Stars());
    // Three stars fill the beaker, and returning here also keeps stars + 1 from indexing past the
    // thresholds.
    if (stars + 1 == BeakerMarks.size())
        return BeakerMarks.back();
    // Equal thresholds would otherwise divide by zero.
    const int span = std::max(thresholds[stars + 1] - thresholds[stars], 1);
    const float share = static_cast<float>(level->Score() - thresholds[stars]) / static_cast<float>(span);
    return Lerp(BeakerMarks[stars], BeakerMarks[stars + 1], Clamp01(share));
}

void Controller_LevelComplete::SetWaterHeight(float height)
{
    board->Find("BeakerAndStars/BeakerFillCap")->At(0, height);

    const float depth = height - BeakerMarks.front();
    const float share = depth / (BeakerMarks.back() - BeakerMarks.front());
    Mesh& water = board->Find<MeshRenderer>("BeakerAndStars/Fill")->mesh;
    water = Mesh::Quad({{-BeakerHalfWidth, 0}, {BeakerHalfWidth, depth}});
    // Cuts the texture off at the water line instead of squeezing it: at half depth only half of
    // its height is used.
    for (Vec2& uv : water.uv)
        uv.y *= share;
}

void Controller_LevelComplete::RevealStarsUpTo(float height)
{
    constexpr float PopSeconds = 0.4F;
    // A loop, since one long frame can pass two marks. revealedStars is both the count so far and
    // the index of the next sound; the next star's mark and path number are one higher.
    while (revealedStars < level->Stars() && height >= BeakerMarks[revealedStars + 1]) {
        SoundManager_DF::Play(StarSounds[revealedStars]);
        SceneObject& star = board->Find(StarPath(++revealedStars))->SetActive(true);
        Tween::Scale(star, 0, PopSeconds).From().With(Ease::OutBack);
    }
}

Routine Controller_LevelComplete::CountScore()
{
    using enum LevelController::ScoreType;
    SetLoop(UI_ScoreTickUp, true);
    co_await CountBucket(level->ScoreLabelUnits, UNIT_KILL);
    co_await CountBucket(level->ScoreLabelBldg, BUILDING_STATE);
    co_await CountBucket(level->ScoreLabelContraption, CONTRAPTION_STATE);
    co_await CountBucket(level->ScoreLabelBalloon, BALLOON);
    co_await CountBucket(level->ScoreLabelBonus, BONUS);
    co_await CountBucket(level->ScoreLabelMisc, MISC);
    co_await CountBucket(level->ScoreLabelSubobjective, SUB_OBJECTIVE);
    co_await CountBucket(level->ScoreLabelTime, TIME_VS_PAR);
    SetLoop(UI_ScoreTickUp, false);
    ShowClosingLabel();
}

Routine Controller_LevelComplete::CountBucket(Template labelTemplate, LevelController::ScoreType bucket)
{
    // Without a template the bucket is passed over whole: its points stay out of the shown total
    // too.
    if (!labelTemplate)
        co_return;
    const Ref<SceneObject> labelObject = labelRoot->AddChild(labelTemplate);
    const int points = level->GetScoreByType(bucket);
    const auto before = static_cast<float>(countedScore);
    // Raised before the count runs: after 300, a bucket of 200 points makes the text climb from
    // 300 to 500, and the next bucket starts at 500.
    countedScore += points;

    if (auto* label = labelObject->GetInChildren<ScoreLabel>()) {
        label->SetText(std::to_string(points));
        const Tween count = Tween::Between(*this, before, static_cast<float>(countedScore), label->duration,
                                           std::bind_front(&Controller_LevelComplete::ShowScore, this))
                                .With(Ease::Linear);
        co_await count;
    } else {
        Log::Error("{} has no ScoreLabel", labelTemplate.Name());
    }
    // The label's own life is as long as the count, so it may already have removed itself.
    if (labelObject)
        labelObject->Destroy();
}

void Controller_LevelComplete::ShowScore(float shown)
{
    setChildText(*board, "ScoreBox/ScoreText", fmt::format("{:.0f}", shown));
}

void Controller_LevelComplete::ShowClosingLabel()
{
    // Without an account service or a matching template no label appears, but the cheer still
    // plays.
    if (const auto* account = FindService<UserAuthenticator>())
        if (const Template& label = account->isLoggedIn() ? DataLabel_Uploading : DataLabel_LoginRequest)
            labelRoot->AddChild(label);
    SoundManager_DF::Play(LI_Cheer);
}

} // namespace zelmo
