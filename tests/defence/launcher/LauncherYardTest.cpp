/*
 * Plays the debug yards through a simulated phone: real touches go in, and velocities, positions
 * and states are read back from the scene. The fixture opens the launcher yard, where a button
 * tapped through Show brings out one control at a time. Throw then drags from where the balloon
 * hangs and reports how fast it left. The camera yard at the end has a phone of its own, since it
 * needs another scene.
 */
#include "Range.h"
#include "defence/launcher/controls/Catapult.h"
#include "defence/launcher/controls/Controller_Grabber.h"
#include "defence/launcher/controls/SmallControls.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Body.h"

namespace zelmo {
namespace {

constexpr Vec2 Perch{15, -2};
constexpr Vec2 CatapultCup{15, -6.5F};

class LauncherYard : public testing::Test {
protected:
    void Show(std::string_view button)
    {
        phone.Run(0.5s);
        phone.Tap(button);
        phone.Run(0.5s);
    }

    /// Drags from a world point, and gives the velocity of the balloon that hung there.
    Vec2 Throw(Vec2 from, Vec2 way, Phone::Duration duration)
    {
        // The body is taken before the drag, because a search made afterwards could find the next
        // balloon instead of the thrown one. Nothing here waits for a balloon, so one must already
        // be hanging.
        const Ref<Body> body = Scene::FindFirst<Balloon>()->Get<Body>();
        phone.Drag(LauncherHand::Pixel(from), LauncherHand::Pixel(from + way), duration);
        phone.Step(2);
        return body->Velocity();
    }

    AppPhone phone{AppOptions{.scene = "LauncherYard"}};
};

TEST_F(LauncherYard, TheCatapultThrowsAFlickKeepsANudgeAndDropsALongDrag)
{
    Show("ShowCatapult");
    // A nudge of one unit leaves the balloon at rest in the cup, so the same balloon serves for
    // the flick that follows.
    EXPECT_EQ(Throw(CatapultCup, {-1, 0}, 0.1s), Vec2(0));
    const Vec2 flick = Throw(CatapultCup, {-8, 8}, 0.2s);
    EXPECT_LT(flick.x, -20);
    EXPECT_GT(flick.y, 20);

    // Gives the yard time to hang another balloon, as Throw does not wait for one.
    phone.Run(4s);
    const Vec2 drop = Throw(CatapultCup, {-30, 10}, 1s);
    // The same kind of drag drawn out to a full second gives no sideways speed at all: the balloon
    // merely falls.
    EXPECT_EQ(drop.x, 0);
    EXPECT_LT(drop.y, -2);
}

TEST_F(LauncherYard, AnOverfilledBalloonFreesTheCatapult)
{
    Show("ShowCatapult");
    const Ref<Balloon> first = phone.Get<Catapult>("Catapult").Balloon_loaded();
    phone.Press(LauncherHand(phone).PumpButton());
    ASSERT_TRUE(phone.Until([&] { return first->IsExploded(); }, 5s));
    phone.Release();
    phone.Run(1.2s);

    EXPECT_LT(Throw(CatapultCup, {-8, 8}, 0.2s).x, -20);
}

TEST_F(LauncherYard, TheGrabberThrowsTowardsTheFingerButOnlyFromTheBalloon)
{
    Show("ShowGrabber");
    // The drag starts at the origin, well away from the balloon at (15, -2), so it must not move
    // it.
    EXPECT_EQ(Throw({0, 0}, {-10, 5}, 0.2s), Vec2(0));
    EXPECT_NEAR(Throw(Perch, {-10, 5}, 0.2s).x, -20, 0.1);
}

TEST_F(LauncherYard, TheGrabberFillsTheBalloonUntilAFingerPullsItLooseOrAnyFingerLifts)
{
    using enum Controller_Grabber::GrabberState;
    Show("ShowGrabber");
    const auto& grabber = *Scene::FindFirst<Controller_Grabber>();
    const auto& fill = *Scene::FindFirst<Controller_Fill>();
    const Vec2 balloon = LauncherHand::Pixel(Perch);

    phone.Press(balloon);
    EXPECT_TRUE(grabber.IsInState(Fill));
    phone.MoveTo(balloon + Vec2(12, 0));
    // Twelve pixels of travel are still too few to pull the balloon loose.
    EXPECT_TRUE(grabber.IsInState(Fill));
    phone.Press({100, 100}, 1);
    phone.Release(1);
    // Finger 1 was never on the balloon, yet lifting it ends the filling while finger 0 is still
    // down.
    EXPECT_TRUE(grabber.IsInState(Idle));
    EXPECT_EQ(fill.FingerIndex_Second, 0);
    phone.Release();
    phone.Run(0.5s);
    EXPECT_TRUE(Scene::FindFirst<Balloon>()->IsInState(Controller_Grabber::Stages::Attached));

    EXPECT_NEAR(Throw(Perch, {-10, 5}, 0.2s).x, -20, 0.1);
    EXPECT_TRUE(grabber.IsInState(Free));
}

TEST_F(LauncherYard, TheSlingshotThrowsAgainstThePullBetweenHalfAndFullStrength)
{
    Show("ShowSlingshot");
    // The throw goes against the pull. A pull of 1 already gives 25, and one of 15 gives 50, so
    // speed does not grow in proportion to the pull.
    EXPECT_NEAR(Throw(Perch, {1, 0}, 0.2s).x, -25, 0.1);
    phone.Run(3s);
    EXPECT_NEAR(Throw(Perch, {15, 0}, 0.2s).x, -50, 0.1);
}

TEST_F(LauncherYard, TheTwirlFliesWhereItWasSpunToAndComesBack)
{
    Show("ShowTwirl");
    const SceneObject& twirler = phone.Object("Twirler");
    phone.Press({300, 300});
    phone.Run(0.2s);
    phone.Release();
    phone.Run(0.5s);
    EXPECT_LT(twirler.Position().x, Perch.x - 10);
    EXPECT_GT(twirler.Position().y, Perch.y);

    // The comparison is exact: the twirler has to settle on its perch, not just pass near it.
    EXPECT_TRUE(phone.Until([&] { return Vec2(twirler.Position()) == Perch; }, 2s));
}

TEST(DragCameraYard, TheBarKeepsItsTouchesAndTheBackButtonReturnsTheDraggedView)
{
    AppPhone phone{AppOptions{.scene = "DrenchfordDragCamera"}};
    phone.Run(0.5s);
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 start = camera.Position();
    const Vec2 bar = LauncherHand::Pixel(phone.Object("DragBar/Fill").Position()) + Vec2(100, 0);

    phone.Drag(bar, bar + Vec2(500, 0));
    EXPECT_EQ(camera.Position(), start);
    EXPECT_EQ(phone.log.Count("DragBar:Input_OnFingerUp: Finger: 0"), 1);

    phone.Drag({200, 300}, {1000, 300});
    phone.Run(0.5s);
    // The view follows the finger like a sheet of paper, so a drag to the right moves the camera
    // to the left.
    EXPECT_LT(camera.Position().x, start.x - 1);
    phone.Tap("ReturnToContraption");
    EXPECT_EQ(camera.Position(), start);
}

} // namespace
} // namespace zelmo
