/*
 * Drives the debug overlays with simulated keys, taps and frames, then reads back what the scene
 * displays. Label text passes through two gates: the manager's current mode, stepped by P, and the
 * label's own toggle key. AppPhone brings a DebugManager service along, while the plain Phone runs
 * without one, which the error case relies on. The level picker cases compare the buttons in the
 * scene with a level list, once from the controller and once from a sequence set on the server.
 */
#include "core/services/GameInfo.h"
#include "debug/overlays/DebugLabel.h"
#include "debug/overlays/DebugManager.h"
#include "debug/overlays/FrameTime.h"
#include "debug/overlays/LevelPicker.h"
#include "engine/draw/TextRenderer.h"
#include "engine/ui/Text.h"
#include "maze/LevelController_PX.h"
#include "support/app/AppPhone.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

using DebugMode = DebugService::DebugMode;
using testing::ElementsAre;

void BuildLabel(Scene& scene)
{
    SceneObject& label = scene.Add("Label");
    // The text starts non-empty so that a blank label later proves that DebugLabel cleared it.
    label.Add<TextRenderer>("left over", 1.0F);
    label.Add<DebugLabel>().toggleDebugLabelKey = Key::T;
}

TEST(DebugManager, CyclesThroughTheModes)
{
    AppPhone phone;
    using enum DebugMode;
    // The mode starts at OFF, so the first press gives MISC. The fifth press wraps from OFF back
    // to MISC.
    for (const DebugMode mode : {MISC, PHYSICS, AI, OFF, MISC}) {
        phone.PressKey(Key::P);
        EXPECT_EQ(phone.Service<DebugManager>().debugMode, mode);
    }
}

TEST(DebugLabel, ShowsTheLinesOfOneFrameWhileAModeIsOn)
{
    AppPhone phone([](Scene& scene) {
        FindService<DebugManager>()->enableDebugLabels = true;
        BuildLabel(scene);
    });
    // This is a reference, so it follows the live text. The lambda below returns a copy, because
    // its deduced return type drops the reference.
    const std::string& shown = phone.Get<TextRenderer>("Label").text;
    const auto afterTwoLines = [&] {
        phone.Get<DebugLabel>("Label").AppendDebugText("one", DebugMode::AI);
        phone.Get<DebugLabel>("Label").AppendDebugText("two", DebugMode::PHYSICS);
        phone.Step();
        return shown;
    };
    EXPECT_EQ(afterTwoLines(), "");

    phone.PressKey(Key::P);
    // The mode is now MISC, and lines tagged AI and PHYSICS both get through.
    EXPECT_EQ(afterTwoLines(), "one\ntwo");
    phone.Step();
    EXPECT_EQ(shown, "");

    // T is the key set in BuildLabel. It blanks this label although the debug mode is still on.
    phone.PressKey(Key::T);
    EXPECT_EQ(afterTwoLines(), "");
}

TEST(DebugLabel, HidesUnlessLabelsAreEnabled)
{
    AppPhone phone(BuildLabel);
    EXPECT_FALSE(phone.Shows("Label"));
}

TEST(DebugLabel, StaysEmptyWithoutAManager)
{
    Phone phone(BuildLabel);
    phone.log.ExpectError("No Debug Manager found!");
    phone.Get<DebugLabel>("Label").AppendDebugText("one", DebugMode::AI);
    phone.Step();
    EXPECT_EQ(phone.Get<TextRenderer>("Label").text, "");
}

TEST(FrameTime, IsSmoothedOnTheScreenAndLoggedFor4000Frames)
{
    Phone phone([](Scene& scene) {
        scene.Add("Display").Add<FPSDisplay>();
        scene.Add("FPSLogger").Add<FPSLogger>();
    });
    phone.frameSeconds = 0.0167;
    phone.Step();
    // The reading moves a tenth of the way from 0 in one frame: 16.7 ms gives 1.67 ms, and 1 /
    // 0.00167 s is about 599 fps.
    EXPECT_EQ(phone.Get<FPSDisplay>("Display").Reading(), "1.7 ms (599 fps)");

    phone.Step(4100);
    EXPECT_EQ(phone.Get<FPSDisplay>("Display").Reading(), "16.7 ms (60 fps)");
    // 4101 frames have run by now, so the logger must have stopped by itself at 4000.
    EXPECT_EQ(phone.log.Count("0.0167"), 4000);
}

std::vector<std::string> ListedLevels()
{
    std::vector<std::string> labels;
    for (const LevelButton* button : Scene::FindAll<LevelButton>())
        labels.push_back(button->Label->text);
    return labels;
}

TEST(LevelPicker, ListsTheSequenceAndLoadsTheTappedLevel)
{
    AppPhone phone(AppOptions{.scene = "MazeLevelPicker"});
    EXPECT_FALSE(phone.Shows("DebugLevelMenu"));
    phone.Tap("ToggleLevels");
    const auto levels = LevelController_PX::GetLevelList();
    // The steps below pair the last button with the last level, so the test stops here if the
    // lists differ.
    ASSERT_EQ(ListedLevels(), levels);

    phone.Tap("ToggleLevels");
    EXPECT_FALSE(phone.Shows("DebugLevelMenu"));
    phone.Tap("ToggleLevels");
    phone.Tap(*Scene::FindAll<LevelButton>().back()->Object().Find("Button"));
    EXPECT_TRUE(phone.UntilScene(levels.back()));
}

TEST(LevelPicker, FollowsTheServersSequence)
{
    AppPhone phone(AppOptions{.scene = "MazeLevelPicker"});
    phone.server.SetMazeLevels({0});
    // The restart has to follow the change, so that the app starts up with the new sequence.
    phone.Restart();
    ASSERT_TRUE(phone.UntilScene("MazeLevelPicker"));
    phone.Tap("ToggleLevels");
    EXPECT_THAT(ListedLevels(), ElementsAre("Level_Intro_HowTo"));
}

} // namespace
} // namespace zelmo
