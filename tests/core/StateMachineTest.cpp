/*
 * A state machine with four states records its steps as text, and the tests compare whole traces,
 * because the order of the steps is what callers depend on. A test can plan requests that are made
 * from inside a handler, which shows how a change nested in another one runs, is refused or is put
 * off. Each test begins in state "a" with an empty trace. The rest covers guards, unknown and
 * duplicate states, pausing and the making of state names from text.
 */
#include "core/state/StateMachineObject.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using testing::ElementsAre;

/// States "a" to "d" that write their steps down, and ask for other states where a test says so.
class Traced final : public StateMachineObject {
public:
    struct States {
        static constexpr StateName A{"a"};
        static constexpr StateName B{"b"};
        static constexpr StateName C{"c"};
        static constexpr StateName D{"d"};
        /// Differs from "a" only in case.
        static constexpr StateName Unregistered{"A"};
    };

    std::vector<std::string> trace;
    std::multimap<std::string, StateName> requests; ///< from a step, such as "b.begin", to a state
    // Closes the guard of "d" for a single question; see the exchange in InitStates.
    bool dIsOpen = true;
    int updates = 0;

private:
    void InitStates() override
    {
        for (const StateName name : {States::A, States::B, States::C, States::D}) {
            // The handlers capture this string by value, so it outlives the loop.
            const std::string text(name.Text());
            AddState({.name = name,
                      .OnStateBegin = [=, this](const State& to,
                                                const State* from) { Step(text + ".begin", to, from); },
                      .OnStateUpdate = &Traced::Count,
                      .OnStateEnd = [=, this](const State& to,
                                              const State& from) { Step(text + ".end", to, &from); },
                      .IsTransitionInAllowed =
                          [=, this] { return name != States::D || std::exchange(dIsOpen, true); }});
        }
    }

    // Entering "a" writes steps too, and clearing them lets the expected traces start with the
    // change under test.
    void OnStart() override
    {
        GotoState(States::A);
        trace.clear();
    }

    void Count() { ++updates; }
    void Notify_StateBegan(const State& to, const State* from) override { Step("event", to, from); }

    // Writes the new state before the old one, so "b.begin(ba)" is the beginning of b on the way
    // from a. A dash stands for no former state.
    void Step(const std::string& step, const State& to, const State* from)
    {
        trace.push_back(fmt::format("{}({}{})", step, to.name.Text(), from ? from->name.Text() : "-"));
        // Extracting a request before it is made keeps a nested run of the same step from making
        // it again. Several requests under one step are made in the order they were listed.
        while (const auto request = requests.extract(step))
            if (!GotoState(request.mapped()))
                trace.push_back(fmt::format("refused {}", request.mapped().Text()));
    }
};

struct StateMachines : testing::Test {
    Phone phone{[](Scene& scene) { scene.Add("machine").Add<Traced>(); }};
    Traced& machine = phone.Get<Traced>("machine");
};

TEST_F(StateMachines, ARequestFromABeginHandlerIsAnnouncedFirst)
{
    machine.requests = {{"b.begin", Traced::States::C}};
    EXPECT_TRUE(machine.GotoState(Traced::States::B));

    // The change to c runs completely inside the begin handler of b, so listeners hear of c from b
    // before they hear of b from a.
    EXPECT_THAT(machine.trace, ElementsAre("a.end(ba)", "b.begin(ba)", "b.end(cb)", "c.begin(cb)",
                                           "event(cb)", "event(ba)"));
    EXPECT_EQ(machine.GetCurrentStateName(), "c");
}

TEST_F(StateMachines, ARequestFromAnEndHandlerBeginsItsStateTwice)
{
    machine.requests = {{"a.end", Traced::States::C}};
    machine.GotoState(Traced::States::B);

    // When a's end handler runs, b is already the current state. The inner change therefore ends
    // b, which never began, and the outer change then begins whatever is current, c, with its own
    // pair "ba".
    EXPECT_THAT(machine.trace, ElementsAre("a.end(ba)", "b.end(cb)", "c.begin(cb)", "event(cb)",
                                           "c.begin(ba)", "event(ba)"));
    EXPECT_EQ(machine.GetCurrentStateName(), "c");
}

TEST_F(StateMachines, OnlyARequestFromWithinAnInnerChangeIsRefused)
{
    // The begin handler of b asks for c and then for d. The request for a comes one level deeper,
    // inside the change to c, and is the one refused; d is accepted because the change to c is
    // over by then.
    machine.requests = {
        {"b.begin", Traced::States::C}, {"c.begin", Traced::States::A}, {"b.begin", Traced::States::D}};
    machine.GotoState(Traced::States::B);

    EXPECT_THAT(machine.trace,
                ElementsAre("a.end(ba)", "b.begin(ba)", "b.end(cb)", "c.begin(cb)", "refused a", "event(cb)",
                            "c.end(dc)", "d.begin(dc)", "event(dc)", "event(ba)"));
    EXPECT_EQ(phone.log.Count("not allowed. Transitioning: c Requested: a Queued: c"), 1);
}

TEST_F(StateMachines, AnInnerRequestThatAGuardRefusesIsTriedAgainAfterwards)
{
    // The guard says no once and is open afterwards. GotoState returns false at first, yet the
    // request is kept and carried out after the outer change is announced.
    machine.dIsOpen = false;
    machine.requests = {{"b.begin", Traced::States::D}};
    machine.GotoState(Traced::States::B);

    EXPECT_THAT(machine.trace, ElementsAre("a.end(ba)", "b.begin(ba)", "refused d", "event(ba)", "b.end(db)",
                                           "d.begin(db)", "event(db)"));
}

TEST_F(StateMachines, TheCurrentStateAndUnknownOrDuplicateOnesChangeNothing)
{
    phone.log.ExpectError("GotoState: Unable to find state: A");
    phone.log.ExpectError("Attempted to add duplicate state: a");
    machine.AddState({.name = Traced::States::A});

    // Asking for the current state succeeds without running its end and begin handlers.
    EXPECT_TRUE(machine.GotoState(Traced::States::A));
    EXPECT_FALSE(machine.GotoState(Traced::States::Unregistered));
    phone.Step();

    EXPECT_THAT(machine.trace, ElementsAre());
    EXPECT_EQ(machine.updates, 1);
}

TEST_F(StateMachines, APauseStopsTheStepsOfAPausableObjectButNotItsChanges)
{
    machine.OnPause();
    phone.Step(5);
    // A pause holds back the updates only, and a change of state is still carried out.
    EXPECT_TRUE(machine.GotoState(Traced::States::B));
    EXPECT_EQ(machine.updates, 0);

    machine.OnResume();
    // With pausable off, OnPause has no effect and the five steps give five updates.
    machine.pausable = false;
    machine.OnPause();
    phone.Step(5);
    EXPECT_EQ(machine.updates, 5);
}

// A state is named only by a declared constant, or on purpose from text.
static_assert(!std::is_convertible_v<const char (&)[2], StateName>);
static_assert(!std::is_convertible_v<std::string, StateName>);

TEST_F(StateMachines, ANameMadeFromTextOutlivesItsTextAndIsTheDeclaredOne)
{
    // The temporary string is gone after this line, so the name must not point into it.
    const StateName read = StateName::FromText(std::string("c"));
    EXPECT_EQ(read, Traced::States::C);

    EXPECT_TRUE(machine.GotoState(read));
    EXPECT_EQ(machine.CurrentState(), Traced::States::C);
    EXPECT_FALSE(machine.IsInState(StateName()));
}

} // namespace
} // namespace zelmo
