/*
 * Drives the launcher's pumps by touch and checks the volume, sound, messages and droplets that
 * come of it. Chance is taken out first: LauncherWith rewrites the stages of the stocked balloon,
 * mostly through TwoSafeStrokes, so that each volume can be worked out by hand. A test then waits
 * for a balloon, presses the pump button and lets time run. The last test covers the finger that
 * hints at pumping.
 */
#include "defence/launcher/pumps/Pump.h"
#include "Range.h"
#include "defence/launcher/scenes/BalloonTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/draw/SpriteClips.h"
#include "engine/platform/Device.h"

namespace zelmo {
namespace {

using namespace launcher;
using namespace testing;

constexpr auto FillSound = "defence/CON_Fill";

/// Stocks the level with regular balloons whose stages have been changed.
Template::Builder LauncherWith(std::function<void(Balloon::StageData&)> change, Options options = {})
{
    // Both values are captured by copy, since the builder runs later, while Range is making its
    // scene.
    return [change, options](SceneObject& layer) {
        const Template stock("Changed", [change](SceneObject& object) {
            BuildRegularBalloon(object);
            // The change is part of the template, so the balloon that is loaded after a burst has
            // the same stages as the first.
            std::ranges::for_each(object.Get<Balloon>()->balloonStageData, change);
        });
        AddLauncher(layer, options);
        layer.AddChild("ContraptionLoadout").Add<ContraptionLoadout>().balloon_template = stock;
    };
}

// Equal limits leave no choice in the number of strokes. The stage without an upper bound keeps
// its own burst chance, so a balloon can still burst, but only there.
void TwoSafeStrokes(Balloon::StageData& stage)
{
    stage.pumpNumMin = stage.pumpNumMax = 2;
    if (stage.IsBounded())
        stage.burstChance = 0;
}

TEST(Pump, HoldingItStrokesThroughTheStagesUntilTheBalloonBurstsAndTheNextIsLoaded)
{
    Range range(LauncherWith(TwoSafeStrokes));
    ASSERT_TRUE(range.hand.WaitForBalloon());

    range.Press(range.hand.PumpButton());
    EXPECT_TRUE(Audio::IsAudible(FillSound));
    // The button is held throughout, so all the strokes up to the burst come from a single press.
    ASSERT_TRUE(range.Until([&] { return range.Level().BalloonsBurst() == 1; }, 3s));
    range.Release();

    EXPECT_EQ(Device::VibrationCount(), 1);
    EXPECT_FALSE(Audio::IsAudible(FillSound));
    EXPECT_EQ(range.Droplets().size(), 22U);
    // A balloon starts at 4 and each stage adds its own amount twice: 4 + 2 + 2 = 8, then 3 + 3
    // makes 14, and so on up to 44. The 22 droplets above are half of that last volume.
    EXPECT_THAT(range.Sent<float>("BalloonEvent_Pump", "volumeCurrent"),
                ElementsAre(6, 8, 11, 14, 18, 22, 27, 32, 38, 44));
    EXPECT_THAT(range.Sent<float>("BalloonEvent_Pump", "volumeDelta"),
                ElementsAre(2, 2, 3, 3, 4, 4, 5, 5, 6, 6));
    // The burst is reported ahead of the stroke that caused it, so the pump message comes last.
    const auto types = range.SentTypes();
    EXPECT_THAT(std::vector(types.end() - 2, types.end()),
                ElementsAre("BalloonEvent_Burst", "BalloonEvent_Pump"));

    ASSERT_TRUE(range.hand.WaitForBalloon());
    EXPECT_THAT(range.Sent<int>("BalloonEvent_Created", "balloonID"), ElementsAre(0, 1));
}

TEST(Pump, EachKindAnswersAPressInItsOwnWay)
{
    // Volumes start from 4. A staged pump strokes at once, giving 6 after 0.1s and 6, 8, 11 within
    // 0.7s. The one that stops on release has done nothing by 0.2s, and has made two strokes by
    // 0.7s. The plain one fills without sending any message.
    const struct {
        PumpKind kind;
        Phone::Duration held;
        float volume;
        std::size_t messages;
    } cases[] = {
        {PumpKind::Staged, 0.1s, 6, 1},      {PumpKind::Staged, 0.7s, 11, 3},
        {PumpKind::StopRelease, 0.2s, 4, 0}, {PumpKind::StopRelease, 0.7s, 8, 2},
        {PumpKind::Plain, 0.5s, 10.2F, 0},
    };
    for (const auto& [kind, held, volume, messages] : cases) {
        SCOPED_TRACE(volume);
        Range range(LauncherWith(TwoSafeStrokes, {.pump = kind}));
        ASSERT_TRUE(range.hand.WaitForBalloon());
        range.Step(2);
        range.Press(range.hand.PumpButton());
        range.Run(held);
        range.Release();
        range.Run(1s);

        // The margin is for the plain pump, whose volume does not move in whole strokes. It is
        // smaller than any stroke, so a missing one still shows.
        EXPECT_NEAR(range.Loaded().Volume(), volume, 0.25);
        EXPECT_EQ(range.Messages("BalloonEvent_Pump").size(), messages);
    }
}

TEST(Pump, TapsWithinACycleAreOwedOneStroke)
{
    Range range(LauncherWith(TwoSafeStrokes));
    ASSERT_TRUE(range.hand.WaitForBalloon());
    range.Step(2);
    for (int tap = 0; tap < 4; ++tap)
        range.TapAt(range.hand.PumpButton());
    range.Run(1s);

    // Four taps give two strokes, 4 + 2 + 2: the one under way and one that is owed. Further taps
    // within the cycle do not add up.
    EXPECT_EQ(range.Loaded().Volume(), 8);
}

TEST(Pump, ItIsLetGoByAFingerThatSlidesOffOrIsLiftedInAPause)
{
    Range range(LauncherWith(TwoSafeStrokes));
    ASSERT_TRUE(range.hand.WaitForBalloon());
    range.Step(2);
    range.Press(range.hand.PumpButton());
    range.MoveTo({100, 100}, 50ms);
    range.Run(1s);
    range.Release();
    // The finger stays down for another second but is off the button, so only the first stroke
    // counts.
    EXPECT_EQ(range.Loaded().Volume(), 6);

    range.Press(range.hand.PumpButton());
    range.Level().Pause();
    range.Release();
    // Checked before the level resumes: the release has to be noticed during the pause, or the
    // sound would go on.
    EXPECT_FALSE(Audio::IsAudible(FillSound));
    range.Level().Unpause();
    range.Run(1s);
    // One more stroke, from 6 to 8, belongs to the second press. A pump that missed the release
    // would have gone on past it.
    EXPECT_EQ(range.Loaded().Volume(), 8);
}

TEST(Pump, ItFallsSilentWhenTheFirstStrokeBurstsTheBalloon)
{
    Range range(LauncherWith([](Balloon::StageData& stage) {
        stage.pumpNumMin = stage.pumpNumMax = 1;
        // One stroke completes a stage and stage2 is certain to burst, so the balloon is gone
        // before the pump gets to a second stroke.
        stage.burstChance = stage.name == "stage2" ? 1 : 0;
    }));
    ASSERT_TRUE(range.hand.WaitForBalloon());
    range.Press(range.hand.PumpButton());
    range.Step(2);

    EXPECT_EQ(range.Level().BalloonsBurst(), 1);
    EXPECT_FALSE(Audio::IsAudible(FillSound));
}

TEST(Pump, AStrokeAddsToAStageWithoutAnUpperBoundAndDoesNothingBeforeTheStart)
{
    // There is no launcher on this ground, so nothing but the calls below pumps the balloon.
    Range range([](SceneObject&) {});
    auto& balloon = *RegularBalloon().Instantiate().Get<Balloon>();
    balloon.bBurstOnStageTransition = false;
    for (auto& stage : balloon.balloonStageData)
        stage.burstChance = 0;
    // Called before the balloon has lived through a step, this stroke must leave no trace. The
    // single message expected at the end proves it.
    balloon.PumpBalloon();
    range.Step();
    // A volume of 50 lies in the stage without an upper bound, where a stroke adds 1 and gives 51.
    balloon.UpdateVolume(50);
    balloon.PumpBalloon();

    EXPECT_THAT(range.Sent<float>("BalloonEvent_Pump", "volumeCurrent"), ElementsAre(51));
}

TEST(Pump, TheAutomaticOneStrokesUntilTheBalloonIsTouchedAndAgainAfterATap)
{
    Range range(LauncherWith(TwoSafeStrokes, {.pump = PumpKind::AutoFill}));
    ASSERT_TRUE(
        range.Until([&] { return range.Launcher().IsLoaded() && range.Loaded().Volume() >= 11; }, 3s));
    range.TapAt(range.hand.Pixel(BalloonRest));
    range.Run(1s);
    const float stopped = range.Loaded().Volume();
    range.Run(1s);
    EXPECT_EQ(range.Loaded().Volume(), stopped);

    range.TapAt(range.hand.PumpButton());
    // No time is run in between: the tap itself has to bring the first stroke.
    EXPECT_GT(range.Loaded().Volume(), stopped);
}

TEST(PumpHint, ComesAfterThreeUnpumpedThrowsOrTenIdleSecondsAndGoesAtATouch)
{
    for (const PumpHint hint : {PumpHint::AfterSmallThrows, PumpHint::AfterIdling}) {
        Range range(Options{.hint = hint});
        const auto& finger = range.Get<SpriteClips>("FingerHint");
        // Three idle rounds make 10.5 seconds, and the finger must still be hidden at the start of
        // the last, after 7. In the other case each round throws a balloon that was never pumped.
        for (int round = 0; round < 3; ++round) {
            EXPECT_FALSE(finger.visible);
            if (hint == PumpHint::AfterIdling)
                range.Run(3.5s);
            else
                ASSERT_TRUE(range.hand.WaitForBalloon() && range.hand.FlickAt({0, -14}));
        }
        EXPECT_TRUE(finger.visible);
        range.TapAt(range.hand.PumpButton());
        EXPECT_FALSE(finger.visible);
    }
}

} // namespace
} // namespace zelmo
