/*
 * Checks when routines and delayed calls resume, and what ends them. Workers start routines on
 * themselves or on each other, and their notes carry the frame number, so a wait that is one frame
 * off fails. The expected numbers rest on 60 frames a second unless a test sets another rate.
 */
#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
public:
    std::vector<std::string> notes;
    int count = 0;

    Routine Count(int times, float interval)
    {
        for (int step = 0; step < times; ++step) {
            co_await Seconds(interval);
            ++count;
        }
    }

    Routine Await(Ref<Worker> other, int times)
    {
        co_await other->Count(times, 1);
        Note("resumed");
    }

    Routine StopMyself()
    {
        StopRoutine("self");
        Note("ran on");
        co_await NextFrame();
        Note("survived");
    }

    Routine WaitInEveryWay()
    {
        co_await Seconds(0);
        Note("yield");
        co_await RealSeconds(0.5F);
        Note("real");
        co_await Until([this] { return count > 0; });
        Note("condition");
        co_await PhysicsStep();
        Note("physics");
    }

    void Note(std::string_view what) { notes.push_back(fmt::format("{}@{}", what, Time::Frame())); }
};

struct Routines : testing::Test {
    // Must come before the workers: members are built in order, and theirs need a current scene.
    Phone phone;
    Worker& screen = Scene::Current().Add("screen").Add<Worker>();
    Worker& service = Scene::Current().Add("service").Add<Worker>();
};

TEST_F(Routines, TimedWaitsAddUpExactlyAtAnyFrameRate)
{
    for (const double rate : {12, 30, 60, 144}) {
        phone.frameSeconds = 1 / rate;
        const float begin = Time::Now();
        const auto routine = screen.Start(screen.Count(39, 0.05F));
        ASSERT_TRUE(phone.Until([&] { return !routine.IsRunning(); }));
        // The whole wait is 39 * 0.05 = 1.95 s, rounded up to one frame. At rate 12 that is 24
        // frames; rounding each wait up would take 39. The 1e-6 keeps an exact 117 at rate 60 from
        // becoming 118.
        EXPECT_NEAR(Time::Now() - begin, std::ceil(1.95 * rate - 1e-6) / rate, 1e-4) << rate;
    }
}

TEST_F(Routines, OnlyGameTimeAndPhysicsStandStillAtTimeScaleZero)
{
    Time::SetScale(0);
    screen.Start(screen.WaitInEveryWay());
    // Started second, so it raises count in frame 101 after the condition was checked; the
    // condition is seen in frame 102.
    screen.Start(screen.Count(1, 0.01F));
    phone.Step(100);
    Time::SetScale(1);
    phone.Step(5);

    EXPECT_THAT(screen.notes, ElementsAre("yield@1", "real@31", "condition@102", "physics@103"));
}

TEST_F(Routines, AParentResumesInTheFrameInWhichItsChildEnds)
{
    screen.Start(screen.Await(service, 0));
    screen.Start(screen.Await(service, 2));
    phone.Run(3s);

    // A child with no waits lets its parent go on at once, in frame 0.
    EXPECT_THAT(screen.notes, ElementsAre("resumed@0", "resumed@120"));
}

TEST_F(Routines, AServicesRoutineOutlivesItsStarterButAnOwnChildDoesNot)
{
    screen.Start(screen.Await(screen, 2), "own");
    screen.StopRoutine("own");
    screen.Start(screen.Await(service, 2));
    screen.Start(service.Count(1, 1));
    phone.Run(1.5s);
    EXPECT_EQ(screen.count, 0);

    screen.Object().Destroy();
    phone.Run(1s);
    // The awaited Count gives 2 and the directly started one 1, because both run on service
    // although screen started them.
    EXPECT_EQ(service.count, 3);
}

TEST_F(Routines, DeactivationEndsThemAndFreesWhoeverWaited)
{
    screen.Start(screen.Await(service, 5));
    phone.Step();
    // Reactivating does not bring the child back, yet its waiting parent is released.
    service.Object().SetActive(false).SetActive(true);
    phone.Run(2s);

    EXPECT_EQ(service.count, 0);
    EXPECT_THAT(screen.notes, ElementsAre("resumed@2"));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait)
{
    screen.Start(screen.StopMyself(), "self");
    phone.Step(3);

    EXPECT_THAT(screen.notes, ElementsAre("ran on@0"));
}

TEST_F(Routines, DelayedCallsRepeatUntilCancelledAndEndWithTheirOwner)
{
    screen.Every(
        0.5F, 1, [&] { screen.Note("tick"); }, "tick");
    screen.After(2, [&] { screen.CancelCalls("tick"); });
    service.After(1, [&] { screen.Note("orphan"); });
    service.Destroy();
    phone.Run(5s);

    // The first delay is 0.5 s and the interval 1 s; the cancel at frame 120 comes before the tick
    // due at 150.
    EXPECT_THAT(screen.notes, ElementsAre("tick@30", "tick@90"));
}

} // namespace
} // namespace zelmo
