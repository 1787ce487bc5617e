/*
 * Checks tweens by making them on a dial or a scene object, letting a simulated phone run for some
 * seconds, and comparing the value with one worked out by hand. Frames come at 60 a second. A
 * tween plays once it is made unless it is paused, whether or not its handle is kept, and the
 * handle can still seek, finish, reverse or question it later.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;

constexpr float Close = 1e-3F;

class Dial final : public Component {
public:
    float value = 0;
    Color color;
    int completions = 0;

    void Count() { ++completions; }

    Routine UpAndDown()
    {
        co_await Tween::To(*this, value, 10, 0.5F);
        co_await Tween::To(*this, value, 4, 0.5F).With(Ease::Linear);
        Count();
    }
};

class Tweens : public testing::Test {
protected:
    Tween Turn(float to, float seconds)
    {
        return Tween::To(dial, dial.value, to, seconds).With(Ease::Linear);
    }

    // The phone comes first, because the two references below are taken from the scene that is
    // current once it is built.
    Phone phone;
    SceneObject& object = Scene::Current().Add("Dial");
    Dial& dial = object.Add<Dial>();
};

TEST(Eases, FollowTheirCurves)
{
    // Worked out from each curve, for example 1 - 0.5 * 0.5 = 0.75 for OutQuad at half time and
    // 0.5 to the fifth power, 0.03125, for InQuint. The last row shows that a punch ends at 0.
    const struct {
        Ease ease;
        float time;
        float progress;
    } cases[] = {
        {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InQuint, 0.5F, 0.03125F},
        {Ease::InOutCubic, 0.75F, 0.9375F},
        {Ease::InOutSine, 0.25F, 0.1464F},
        {Ease::OutCirc, 0.5F, 0.866F},
        {Ease::OutBack, 0.58F, 1.1F},
        {Ease::OutBounce, 0.5F, 0.7656F},
        {Ease::OutBounce, 0.95F, 0.9845F},
        {Ease::OutElastic, 0.15F, 1.3536F},
        {Ease::InExpo, 0, 0},
        {Ease::OutElastic, 1, 1},
        {Ease::Punch, 0.0597F, 1},
        {Ease::Punch, 1, 0},
    };
    for (const auto& row : cases)
        EXPECT_NEAR(Eased(row.ease, row.time), row.progress, Close) << static_cast<int>(row.ease);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndCompletesOnceOnTheExactValue)
{
    const Tween tween = Turn(0.7F, 1).Delay(0.5F).OnComplete(dial, &Dial::Count);
    phone.Run(0.25s);
    // Still within the delay, so the tween starts from 10.7. At one second it is half way through:
    // (10.7 + 0.7) / 2 = 5.7.
    dial.value = 10.7F;
    phone.Run(0.75s);
    EXPECT_NEAR(dial.value, 5.7F, Close);
    EXPECT_TRUE(tween.IsPlaying());

    phone.Run(0.5s);
    EXPECT_EQ(dial.value, 0.7F);
    EXPECT_TRUE(tween.IsDone());
    phone.Run(1s);
    EXPECT_EQ(dial.completions, 1);
}

TEST_F(Tweens, FromShowsAtOnceEvenWhenDelayed)
{
    object.At(5, 0);
    Tween::MoveLocalBy(object, {0, 3, 0}, 1).From().Delay(1);
    Tween::Tint(dial, Black, 1).From().Delay(1);
    EXPECT_EQ(object.Position(), Vec3(5, 3, 0));
    EXPECT_EQ(dial.color, Black);
    phone.Run(2s);
    EXPECT_EQ(object.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(dial.color, White);
}

TEST_F(Tweens, TurnsTheShorterWayUnlessGivenAnAmount)
{
    object.SetLocalAngle(-270);
    // -270 is the same direction as 90, so the shorter way goes on down by 90 towards -360,
    // passing -315 half way. It still ends on the 0 that was asked for.
    Tween::Rotate(object, 0, 1).With(Ease::Linear);
    phone.Run(0.5s);
    EXPECT_NEAR(object.Angle(), -315, Close);
    phone.Run(0.5s);
    EXPECT_EQ(object.Angle(), 0);

    Tween::RotateBy(object, 720, 1).With(Ease::Linear);
    phone.Run(0.25s);
    EXPECT_NEAR(object.Angle(), 180, Close);
}

TEST_F(Tweens, WhileTimeStandsStillOnlyRealTimeAndInstantOnesMove)
{
    Time::SetScale(0);
    Turn(1, 1);
    Tween::MoveX(object, 8, 1).RealTime();
    // A duration below zero counts as none: the tween ends in the next frame, even with time at a
    // standstill.
    Tween::Scale(object, 3, -0.3F).OnComplete(dial, &Dial::Count);
    phone.Step();
    EXPECT_EQ(object.Scale(), Vec3(3));
    EXPECT_EQ(dial.completions, 1);
    phone.Run(1s);
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(object.Position().x, 8);
}

TEST_F(Tweens, KillLeavesTheValueAndFinishCompletes)
{
    const Tween killed = Turn(10, 1).OnComplete(dial, &Dial::Count);
    phone.Run(0.5s);
    Tween::KillAll(dial);
    killed.Finish();
    phone.Run(1s);
    EXPECT_NEAR(dial.value, 5, Close);
    EXPECT_EQ(dial.completions, 0);

    const Tween finished = Turn(20, 1).Delay(5).OnComplete(dial, &Dial::Count);
    finished.Finish();
    finished.Finish();
    EXPECT_EQ(dial.value, 20);
    EXPECT_EQ(dial.completions, 1);
}

TEST_F(Tweens, ACompletedOnePlaysBackAndForthAgain)
{
    const Tween slide = Turn(10, 1).OnComplete(dial, &Dial::Count).Pause();
    phone.Run(1s);
    EXPECT_EQ(dial.value, 0);
    slide.PlayForward();
    phone.Run(2s);
    // Coming back to the start makes it done but is no completion; reaching the end is, hence one
    // here and two after the last run.
    slide.PlayBackward();
    phone.Run(0.25s);
    EXPECT_NEAR(dial.value, 7.5F, 10 * Close);
    phone.Run(0.75s);
    EXPECT_EQ(dial.value, 0);
    EXPECT_TRUE(slide.IsDone());
    EXPECT_EQ(dial.completions, 1);

    slide.Reverse();
    phone.Run(1s);
    EXPECT_EQ(dial.value, 10);
    EXPECT_EQ(dial.completions, 2);
}

TEST_F(Tweens, YoyoComesBack)
{
    const Tween tween = Turn(10, 1).Yoyo(2);
    phone.Run(1.25s);
    EXPECT_NEAR(dial.value, 7.5F, Close);
    phone.Run(0.75s);
    EXPECT_EQ(dial.value, 0);
    EXPECT_TRUE(tween.IsDone());
}

TEST_F(Tweens, APathIsSoughtByItsLength)
{
    // The repeated point adds a piece of no length. The whole is 1 + 3 = 4 long, so half way is 2:
    // 1 along x, then 1 up y.
    const Tween path = Tween::Path(object, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).Pause();
    path.Seek(1);
    EXPECT_EQ(object.Position(), Vec3(1, 3, 0));
    path.Seek(0.5F);
    phone.Run(1s);
    EXPECT_EQ(object.Position(), Vec3(1, 1, 0));
}

TEST_F(Tweens, ASequenceIsSoughtInAnyOrderWithoutMakingItsCalls)
{
    const Tween zoom = Tween::Sequence(dial).Pause();
    for (const float size : {10.0F, 20.0F, 40.0F})
        zoom.Append(Turn(size, 1)).AppendCall([this] { dial.Count(); });

    // Each tween starts where the one before it ends, so 2.5 is half way from 20 to 40, though the
    // first two have not played yet. A time past the end, 9, stops at 40.
    for (const auto& [time, value] : {std::pair(2.5F, 30.0F), {0.5F, 5}, {9, 40}, {1.5F, 15}, {0, 0}}) {
        zoom.Seek(time);
        phone.Step();
        EXPECT_NEAR(dial.value, value, Close) << time;
    }
    EXPECT_EQ(dial.completions, 0);
}

TEST_F(Tweens, ALoopingSequenceMakesEveryCallInOrder)
{
    std::vector<std::string> calls;
    const auto note = [&](const char* what) {
        return [&calls, what] { calls.push_back(fmt::format("{}@{}", what, Time::Frame())); };
    };
    // One pass takes a second, 0.5 of waiting and 0.5 of turning; the call inserted at 0.25 adds
    // none. In frame 60 the first pass ends before the second begins, so "turned" comes before
    // "first".
    Tween::Sequence(dial)
        .AppendCall(note("first"))
        .AppendInterval(0.5F)
        .Append(Turn(1, 0.5F).OnComplete(note("turned")))
        .InsertCall(0.25F, note("inserted"))
        .Loops(2)
        .OnComplete(note("done"));
    phone.Run(3s);
    EXPECT_THAT(calls, ElementsAre("first@1", "inserted@15", "turned@60", "first@60", "inserted@75",
                                   "turned@120", "done@120"));
}

TEST_F(Tweens, PunchesAndShakesInQuickSuccessionLeaveNoTrace)
{
    object.At(0.1F, 0.2F).SetLocalAngle(-90);
    for (int tap = 0; tap < 3; ++tap) {
        Tween::PunchAngle(object, 25, 0.5F);
        Tween::Shake(object, {1, 1, 0}, 0.5F);
        phone.Step(2);
        // Two frames in, each punch is near its peak of 25, so -90 becomes -65. Were the next tap
        // to start from the angle it finds, the punches would pile up.
        EXPECT_NEAR(object.Angle(), -65, 1);
        EXPECT_NE(object.Position().x, 0.1F);
    }
    phone.Run(1s);
    EXPECT_EQ(object.Angle(), -90);
    EXPECT_EQ(object.Position(), Vec3(0.1F, 0.2F, 0));
}

TEST_F(Tweens, EndsWithItsTargetAndSparesAnOwnerThatIsGone)
{
    SceneObject& other = Scene::Current().Add("Other");
    bool called = false;
    const Tween orphan = Tween::Move(other, Vec3(1), 1).OnComplete([&] { called = true; });
    Turn(1, 1).OnComplete(other, [&] { called = true; });
    other.Destroy(0.5F);
    phone.Run(2s);
    orphan.Finish();
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_FALSE(called);
}

TEST_F(Tweens, ARoutineChainsThemWithoutLosingAFrame)
{
    dial.Start(dial.UpAndDown());
    phone.Run(0.75s);
    // A quarter of a second into the second tween: 10 - 6 / 2 = 7. One frame lost between the two
    // would leave 7.2.
    EXPECT_NEAR(dial.value, 7, Close);
    phone.Step(16);
    EXPECT_EQ(dial.completions, 1);
}

} // namespace
} // namespace zelmo
