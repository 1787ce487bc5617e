/*
 * Builds the opening of a level as a timeline of event objects under one director, in the order in
 * which they are laid down. Play makes the timeline wait for an event, while Begin lets the next
 * one start with it; the sequence runs from the title through an optional tour to the lesson, the
 * goal and the start. The flick hint stands apart and follows the resume and launch notices
 * instead.
 */
#include "defence/level/scenes/LevelIntro.h"

#include "defence/creeps/animation/AnimController.h"
#include "defence/launcher/contraption/Contraption.h"
#include "defence/level/LevelController.h"
#include "defence/level/director/SceneEvents.h"
#include "defence/level/director/SignalEventListener.h"
#include "defence/level/hud/Displays.h"
#include "engine/tween/Tween.h"

namespace zelmo::drenchford {

namespace {

constexpr Vec2 ProfessorPlace{-26, -2.5F};
// Level with ProfessorPlace, so he moves straight across: 14 units in 0.4 seconds, or 35 units a
// second, both coming and going.
constexpr Vec2 ProfessorOffStage{-40, -2.5F};
constexpr Vec3 CloudPlace{0, 0.2F, 0.1F}; ///< behind his feet
constexpr float WalkSeconds = 0.4F;
constexpr float PanSeconds = 0.9F;

/// Lays events on a director's timeline.
class Script {
public:
    explicit Script(SceneObject& director) : director(director) {}

    /// The event starts together with the next.
    template <class Kind>
    Kind& Begin(std::string name)
    {
        auto& event = director.AddChild(std::move(name)).Add<Kind>();
        event.triggerTime = 0;
        return event;
    }

    /// The next event waits for this one.
    template <class Kind>
    Kind& Play(std::string name)
    {
        Kind& event = Begin<Kind>(std::move(name));
        event.pauseTimelineWhileActive = true;
        return event;
    }

    void Pan(float alpha)
    {
        auto& pan = Play<CameraEvent>("Pan");
        pan.targetAlpha = alpha;
        pan.duration = PanSeconds;
    }

    void Walk(SceneObject& actor, Vec2 place)
    {
        auto& walk = Play<TranslationEvent>("Walk");
        walk.toMove = actor;
        // The target is an object, not a pair of numbers. The mark becomes a sibling of the actor,
        // so that its place is read in the same coordinates as his; the actor must therefore have
        // a parent.
        walk.toMoveTo = actor.Parent()->AddChild("Mark").At(place.x, place.y);
        walk.duration = WalkSeconds;
        walk.transitionAnimation = "talk";
    }

    static void Word(DisplayTextEvent& event, std::string textKey, float seconds)
    {
        event.message = std::move(textKey);
        event.duration = seconds;
    }

private:
    SceneObject& director;
};

void AddGoalBoard(SceneObject& stage)
{
    SceneObject& sign = stage.AddChild("SubobjectiveText").At(-3, 3);
    AddPanel(sign, "Board", "chalkboard", {0, 0}, {34, 11});
    AddPicture(sign, "Hat", "LC_hat_success", {-12, 0});
    AddText(sign, "Title", {3, 2.3F}, "", 1.9F, {23, 2.6F}).color = Gold;
    AddText(sign, "Description", {3, -1.1F}, "", BodySize, {23, 4.2F});
    sign.Add<SignalEventListener_SubobjectiveText>();
}

void AddLesson(Script& script, SceneObject& stage, const std::vector<Slide>& slides)
{
    AddSlidePanel(stage, "TutorialPanel", {-3, 2}, slides).SetActive(false).Add<TutorialLabel>();
    SceneObject& professor = AddProfessor(stage, ProfessorOffStage, {}).Object();
    // He floats, so that he hides nothing that stands on the field.
    AddPicture(professor, "Cloud", "professor_cloud", {}).Object().SetLocalPosition(CloudPlace);
    auto& puppet = professor.Add<AnimController_Puppet>();

    script.Walk(professor, ProfessorPlace);
    // The panel is named by its path, so this must match the names given to the stage and the
    // panel.
    script.Play<TutorialEvent>("Lesson").tutorialPanelName = stage.name + "/TutorialPanel";
    // Begun and not played, so he waves while the goal holds the timeline for its 3 seconds; only
    // then does he walk off.
    auto& farewell = script.Begin<PuppetAnimationEvent>("Farewell");
    farewell.Puppet = puppet;
    farewell.animsToPlay = {"wave", "wave", "wave"};
    script.Play<GenericSignalEvent>("Goal").duration = 3;
    script.Walk(professor, ProfessorOffStage);
}

} // namespace

void AddIntro(Scene& scene, SceneObject& gui, const LevelFile& file)
{
    // A larger z lies further back, which puts the stage one unit behind the HUD.
    SceneObject& stage = gui.AddChild("Stage").At(0, 0, gui.Find("HUD")->LocalPosition().z + 1);
    SceneObject& titleCard = AddCover(stage, "InfoPanel", 1);
    Outlined(AddText(titleCard, "Text", {0, 2}, "", 4, {56, 6}));
    titleCard.Add<InfoPanel>().stepDelay = 0.14F;
    AddGoalBoard(stage);

    SceneObject& director = scene.Add("DefaultIntroSceneDirector");
    director.Add<SceneDirector>();
    Script script(director);
    script.Play<PauseEvent>("Title").duration = 1.4F;
    // A level without tour text gets neither the words nor the pans. With it, the look takes 0.9 +
    // 1.8 + 0.9 = 3.6 seconds.
    if (!file.tour.empty()) {
        script.Pan(1);
        Script::Word(script.Play<DisplayTextEvent>("Tour"), file.tour, 1.8F);
        script.Pan(0);
    }
    AddLesson(script, stage, file.slides);
    // Neither of the last two events holds the timeline, so play starts while the word still
    // shows.
    Script::Word(script.Begin<DisplayTextEvent>("Go"), "DF_Go", 0.9F);
    script.Begin<GameStartEvent>("Start");
}

void AddFlickHint(SceneObject& parent, LevelController& level, Contraption& contraption)
{
    SceneObject& hand =
        AddPicture(parent, "FlickHint", "hand", launcher::BalloonRest).Object().SetActive(false);
    level.NotifyResume.Add(hand, [&hand] {
        // A later resume finds the hand already showing and leaves it, as a second looping move
        // would add to the first.
        if (hand.IsActiveSelf())
            return;
        hand.SetActive(true);
        Tween::MoveBy(hand, {-7, 2.5F, 0}, 1.1F).With(Ease::InOutExpo).Loops();
    });
    contraption.NotifyBalloonLaunch.Add(hand, [&hand] { hand.Destroy(); });
}

} // namespace zelmo::drenchford
