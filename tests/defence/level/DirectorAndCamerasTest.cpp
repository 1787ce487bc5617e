/*
 * Checks the timeline that directs a scene, the tutorial panel and the cameras. Some tests build a
 * small scene of their own to control each object, others open a real one through DefenceGame.
 * They let a known time pass or make a known gesture, then compare positions, zoom and visible
 * objects with values worked out beforehand.
 */
#include "defence/creeps/objects/Character.h"
#include "defence/level/DefenceGame.h"
#include "defence/level/cameras/Controller_CameraTarget.h"
#include "defence/level/cameras/Controller_CameraTrack.h"
#include "defence/level/director/Controller_TutorialPanel.h"
#include "defence/level/director/SceneEvents.h"
#include "engine/draw/Camera.h"

namespace zelmo {

namespace {

TEST(SceneDirector, HoldsForAnEventThatPausesAndSkipsOneThatLacksItsObject)
{
    AppPhone phone([](Scene& scene) {
        scene.Add("GlobalTextOverlay").Add<TextRenderer>().text = "before";
        SceneObject& director = scene.Add("Director");
        director.Add<SceneDirector>();
        auto& move = director.Add<TranslationEvent>();
        move.triggerTime = 0.1F;
        move.toMove = scene.Add("Prop");
        move.toMoveTo = scene.Add("Mark").At(4, 0);
        auto& text = director.Add<DisplayTextEvent>();
        text.message = "You_win";
        text.duration = 1;
        text.pauseTimelineWhileActive = true;
        director.Add<GenericSignalEvent>().triggerTime = 0.2F;
    });
    // The scene has no object of that name. The event that needs it must log this and be passed
    // over, or the timeline would never reach its end.
    phone.log.ExpectError("cannot find SubobjectiveText");
    phone.Get<SceneDirector>("Director").BeginScene();

    phone.Run(0.8s);
    EXPECT_EQ(phone.Get<TextRenderer>("GlobalTextOverlay").text, "You win!");
    EXPECT_EQ(phone.Object("Prop").Position().x, 0);
    phone.Run(0.6s);
    EXPECT_EQ(phone.Get<TextRenderer>("GlobalTextOverlay").text, "before");
    EXPECT_EQ(phone.Object("Prop").Position().x, 4);
    EXPECT_FALSE(phone.Shows("Director"));
}

TEST(TutorialPanel, OffersTheButtonsOfItsSlideAlsoWhenShownAgain)
{
    DefenceGame game("Tutorial_Fill");
    // In the order previous, next, end.
    const auto buttons = [&] {
        return std::array{game.Shows("PreviousButton"), game.Shows("NextButton"), game.Shows("EndButton")};
    };
    ASSERT_TRUE(game.Until([&] { return game.Shows("TutorialPanel"); }));
    // Gives the panel one more frame to set its buttons.
    game.Step();
    EXPECT_EQ(buttons(), (std::array{false, true, false}));
    game.Open("NextButton");
    // Switching the panel off and on must keep the second slide, which is the last: it offers the
    // way back and the end, but no next.
    game.Object("TutorialPanel").SetActive(false).SetActive(true);
    EXPECT_EQ(buttons(), (std::array{true, false, true}));
    game.Open("PreviousButton");
    EXPECT_THAT(game.Words("Slide/Caption"), testing::StartsWith("Hold the pump"));
}

// Alpha is how far the camera has moved along its track, from 0 at rest.
TEST(CameraTrack, IsWithheldInTheIntroThenFollowsADragAndReturns)
{
    DefenceGame game("Tutorial_Fill");
    const auto& track = game.Get<Controller_CameraTrack>("Main Camera");
    game.Run(0.5s);
    game.Drag({100, 500}, {500, 500});
    // The same drag that works in play must do nothing in the intro.
    EXPECT_EQ(track.Alpha(), 0);

    ASSERT_TRUE(game.player.WatchIntro());
    game.Press({100, 500});
    game.MoveTo({500, 500}, 400ms);
    EXPECT_NEAR(track.Alpha(), 0.47, 0.04);
    // Position and zoom both follow from alpha. At 0.47 the camera stands at x = -9.4 with a size
    // of 18 - 2.35 = 15.65.
    EXPECT_NEAR(game.Object("Main Camera").Position().x, -20 * track.Alpha(), 0.01);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 18 - 5 * track.Alpha(), 0.01);

    game.Release();
    game.Run(0.9s);
    // After the release the camera glides on past the 0.47 it had, before it goes back to the
    // start.
    EXPECT_GT(track.Alpha(), 0.6);
    game.Run(2s);
    EXPECT_EQ(track.Alpha(), 0);
}

TEST(CameraTarget, FinishesItsIntroThenFollowsWithinItsBounds)
{
    using enum Controller_CameraTarget::CameraTargetState;
    Phone phone([](Scene& scene) {
        auto& follow = drenchford::AddMainCamera(scene).Add<Controller_CameraTarget>();
        follow.cameraBounds = {{-60, -25}, {60, 25}};
        follow.TrackObject(scene.Add("Ball").At(5, 0));
    });
    auto& follow = phone.Get<Controller_CameraTarget>("Main Camera");
    // During the intro a change to another state is refused.
    EXPECT_FALSE(follow.GotoState(Reset));
    phone.Run(7.2s);
    EXPECT_TRUE(follow.IsInState(Idle));
    EXPECT_EQ(follow.Object().Position().x, 5);

    phone.Object("Ball").At(100, 100);
    follow.TrackFar();
    phone.Run(3s);
    // Size 25 is half the view's height, so the view is as tall as the bounds and y has to stay 0.
    // On a 16:9 screen half its width is 44.44, which stops the camera at 60 - 44.44 = 15.56,
    // however far out the ball is.
    EXPECT_EQ(Camera::Main()->orthographicSize, 25);
    EXPECT_NEAR(follow.Object().Position().x, 15.56, 0.01);
    EXPECT_NEAR(follow.Object().Position().y, 0, 0.01);
}

TEST(FreeCameras, OneIsDraggedAndPinchedWithinItsBounds)
{
    DefenceGame game("DrenchfordDragCamera");
    game.Drag({200, 300}, {1200, 300});
    // The drag goes further than the bounds allow, so the view's left edge must stop at -44.
    EXPECT_NEAR(Camera::Main()->View().min.x, -44, 0.01);
    game.Wheel({640, 360}, 50);
    game.Run(0.5s);
    EXPECT_LT(Camera::Main()->orthographicSize, 18);
    // The wheel asks for far more zoom than is allowed; 10 is the closest.
    EXPECT_GE(Camera::Main()->orthographicSize, 10);
}

TEST(FreeCameras, OneZoomsInAsAFingerMovesRight)
{
    DefenceGame game("DrenchfordZoomCamera");
    game.Drag({200, 300}, {360, 300});
    EXPECT_NEAR(Camera::Main()->orthographicSize, 11.5, 0.01);
}

TEST(Workshop, ItsScriptsSpawnAndItsPauseWindowPauses)
{
    DefenceGame game("DrenchfordWorkshop");
    // Counts what a spawn script has released by the children of its object.
    const auto released = [&](const char* script) { return game.Object(script).Children().size(); };
    ASSERT_TRUE(game.player.WatchIntro());
    EXPECT_GE(released("SpawnOnTrack"), 1U);

    game.Open("HUD/PauseButton");
    EXPECT_TRUE(game.Level().IsInState(LevelController::States::Paused));
    EXPECT_NEAR(game.Object("PauseWindow").Position().y, 204, 0.01);
    // SpawnCreep must not release anything while the game is paused, and does so once play goes
    // on.
    EXPECT_EQ(released("SpawnCreep"), 0U);

    game.Open("PauseWindow/ContinueButton");
    EXPECT_EQ(released("SpawnCreep"), 1U);
    EXPECT_THAT(game.Words("CityGates/Health"), testing::StartsWith("health: 5"));
}

} // namespace

} // namespace zelmo
