/*
 * Checks the life of scene objects: the order of their hooks, delayed destruction, parenting,
 * templates and scene loading. A probe component appends each hook to a trace that the test owns,
 * and whole traces are compared, so an extra hook fails as surely as a missing one. Traces are
 * often cleared after setup to leave only the frame of interest. The probe holds its trace by
 * reference, so the trace is declared before the phone and outlives it.
 */
#include "engine/scene/Time.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

#include <thread>

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes its hooks into a trace, and runs a test's own code in two of them.
class Probe final : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}

    std::function<void()> whenUpdated = [] {};
    std::function<void()> whenDestroyed = [] {};

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnQuit() override { Note("quit"); }

    void OnUpdate() override
    {
        Note("update");
        whenUpdated();
    }

    void OnDestroy() override
    {
        Note("destroy");
        whenDestroyed();
    }

    void Note(const char* hook) { trace.push_back(Object().name + "." + hook); }

    Trace& trace;
};

// Copyable and the event sit in the base, so Speed inherits both and can be copied through a
// reference to Setting.
class Setting : public Component {
public:
    static constexpr bool Copyable = true;
    Event<> OnChanged;
};

class Speed final : public Setting {
public:
    int value = 0;
};

TEST(Scene, HooksRunAfterTheBuilderInTheOrderOfObjects)
{
    Trace trace;
    Phone phone([&](Scene& scene) {
        auto& first = scene.Add("a");
        // Probes are added to b before a, but a was added to the scene first, and that order
        // decides the hooks.
        scene.Add("b").Add<Probe>(trace);
        scene.Add("hidden").SetActive(false).Add<Probe>(trace);
        first.Add<Probe>(trace);
        trace.push_back("built");
    });
    phone.Step();

    // The inactive object is created with the others but gets no enable, start or update.
    EXPECT_THAT(trace, ElementsAre("built", "a.create", "b.create", "hidden.create", "a.enable", "b.enable",
                                   "a.start", "b.start", "a.update", "b.update"));
}

TEST(Scene, WhatAppearsDuringAFrameStartsBeforeAnythingElseIsStepped)
{
    Trace trace;
    const Template spark("spark", [&](SceneObject& object) { object.Add<Probe>(trace); });
    Phone phone([&](Scene& scene) {
        auto& maker = scene.Add("a");
        auto& hidden = maker.AddChild("hidden").SetActive(false);
        hidden.Add<Probe>(trace);
        maker.Add<Probe>(trace).whenUpdated = [&] {
            // Enabling happens at once, inside the running update. Starting waits until a's update
            // is over, and both newcomers start before either is updated; hidden goes first there
            // because it belongs to the earlier object.
            spark.Instantiate();
            hidden.SetActive(true);
        };
    });
    trace.clear();
    phone.Step();

    EXPECT_THAT(trace, ElementsAre("a.update", "spark.create", "spark.enable", "hidden.enable",
                                   "hidden.start", "spark.start", "hidden.update", "spark.update"));
}

TEST(Scene, DestructionWaitsForTheFrameEndAndTakesChildrenAndWhatTheyDoom)
{
    Trace trace;
    Phone phone([&](Scene& scene) {
        auto& bystander = scene.Add("bystander");
        // Dooms another object while destruction is already under way; it must still go at the
        // same frame end.
        scene.Add("parent").AddChild("child").Add<Probe>(trace).whenDestroyed = [&] { bystander.Destroy(); };
    });
    const Ref<SceneObject> child = phone.Object("parent/child");
    const Ref<SceneObject> bystander = phone.Object("bystander");
    trace.clear();

    phone.Object("parent").Destroy();
    // Until the frame ends the reference stays valid, but searches no longer find the doomed
    // objects.
    EXPECT_TRUE(child);
    EXPECT_FALSE(Scene::Find("child"));
    EXPECT_THAT(Scene::FindAll<Probe>(), IsEmpty());
    phone.Step();

    // No update appears, so a doomed object is not stepped in its last frame.
    EXPECT_THAT(trace, ElementsAre("child.disable", "child.destroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(bystander);
    // This style runs the death test in a freshly started process instead of a plain fork, which
    // matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(child->SetActive(true), "empty Ref.*SceneObject");
}

TEST(Scene, TheEarliestDestructionWinsAndAComponentCanGoAlone)
{
    Phone phone([](Scene& scene) { scene.Add("a").Add<Speed>(); });
    const Ref<Speed> speed = phone.Get<Speed>("a");
    // The shortest delay lies in the middle, so neither the first nor the last request may simply
    // win. At 60 frames a second it ends on frame 60, hence the look after 59.
    for (const float delay : {3.0F, 1.0F, 2.0F})
        speed->Destroy(delay);

    phone.Step(59);
    EXPECT_TRUE(phone.Object("a").Get<Speed>());
    phone.Step();
    EXPECT_FALSE(speed);
    EXPECT_TRUE(phone.Shows("a"));
}

TEST(Scene, ReparentingKeepsThePlaceInTheWorld)
{
    Phone phone;
    // Combines a quarter turn, a mirrored x and a scale of 2, so an error in the order of undoing
    // them shows up.
    auto& arm = Scene::Current().Add("arm").At(10, 0, 1).SetLocalAngle(90).SetScale({-2, 2, 1});
    auto& hand = Scene::Current().Add("hand").At(10, 4, 3).SetLocalAngle(30);

    hand.SetParent(&arm);
    // The offset in the world is (0, 4, 2). Undoing the turn gives (4, 0, 2), and dividing by the
    // scale gives (-2, 0, 2).
    EXPECT_LT(glm::distance(hand.LocalPosition(), Vec3(-2, 0, 2)), 1e-5);
    EXPECT_FLOAT_EQ(hand.Angle(), 30);
    EXPECT_EQ(hand.WorldScale(), Vec3(1));

    arm.At(0, 0, 0);
    // Moving the arm to the origin carries the hand along by the same world offset.
    EXPECT_LT(glm::distance(hand.Position(), Vec3(0, 4, 2)), 1e-5);
}

TEST(Template, IsReadableWithoutRunningAndItsComponentsCanBeCopied)
{
    Trace trace;
    Phone phone;
    const Template fast("fast", [&](SceneObject& object) {
        object.Add<Probe>(trace);
        object.Add<Speed>().value = 7;
    });
    auto& target = Scene::Current().Add("target");

    // The argument is a Setting by type but a Speed in fact, and the copy must be a full Speed,
    // with its value of 7.
    Setting& copy = target.AddCopyOf(*fast.Get<Setting>());
    copy.OnChanged.Add(phone, [] {});
    phone.Step();

    EXPECT_EQ(target.Get<Speed>()->value, 7);
    // The source has a handler by now, so an empty event shows that handlers are not copied along.
    EXPECT_FALSE(target.AddCopyOf(copy).OnChanged.HasHandlers());
    EXPECT_FALSE(Scene::Find("fast"));
    // Reading the template did build its Probe, but no hook ran.
    EXPECT_THAT(trace, IsEmpty());
}

TEST(SceneLoader, ALoadReplacesAllButTheSurvivorsAtTheEndOfTheFrame)
{
    Trace trace;
    const auto first = [&](Scene& scene) {
        scene.Add("service").Add<Probe>(trace).Object().SurviveSceneLoads();
        scene.Add("old").Add<Probe>(trace);
    };
    const auto second = [&](Scene& scene) { scene.Add("new").Add<Probe>(trace); };
    Phone phone(EngineOptions{.scenes = {{"First", first}, {"Second", second}}});
    SceneLoader::OnSceneLoaded.Add(phone, [&](const std::string& name) { trace.push_back(name); });
    phone.Run(1s);
    trace.clear();

    SceneLoader::Load("Second");
    phone.Step();
    // The new scene has started but has not been updated, so its clock still stands at 0.
    EXPECT_EQ(Time::SinceLoad(), 0);
    phone.Quit();

    // The old scene gets its last update before it goes. The loaded event falls between enable and
    // start. On quitting, quit hooks reach all objects before any is disabled, and the survivor is
    // destroyed last.
    EXPECT_THAT(trace, ElementsAre("service.update", "old.update", "old.disable", "old.destroy", "new.create",
                                   "new.enable", "Second", "new.start", "service.quit", "new.quit",
                                   "new.disable", "new.destroy", "service.disable", "service.destroy"));
}

TEST(SceneLoader, ABackgroundLoadDecodesOffTheMainThreadAndCanBeHeld)
{
    // Starts as the main thread's id, so the later inequality fails both when the callback never
    // ran and when it ran here.
    std::thread::id decoder = std::this_thread::get_id();
    const SceneEntry menu{"Menu", [](Scene& scene) { scene.Add("menu"); },
                          [&] { decoder = std::this_thread::get_id(); }};
    Phone phone(EngineOptions{.scenes = {{"First", [](Scene& scene) { scene.Add("level"); }}, menu}});

    const auto load = SceneLoader::LoadInBackground("Menu", true);
    load->allowActivation = false;
    phone.Run(1s);
    // A held load stops at 0.9 and shows nothing until activation is allowed.
    EXPECT_EQ(load->Progress(), 0.9F);
    EXPECT_FALSE(phone.Shows("menu"));
    EXPECT_NE(decoder, std::this_thread::get_id());

    load->allowActivation = true;
    phone.Step();
    // The old level is still there, since this load adds to the scene instead of replacing it.
    EXPECT_TRUE(load->IsDone() && phone.Shows("menu") && phone.Shows("level"));

    phone.log.ExpectError("no scene named \"Nowhere\"");
    // An unknown name gives a load that is already done, not null, so callers waiting for it do
    // not hang.
    EXPECT_TRUE(SceneLoader::LoadInBackground("Nowhere")->IsDone());
}

} // namespace
} // namespace zelmo
