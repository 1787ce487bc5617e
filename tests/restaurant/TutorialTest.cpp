/*
 * Taps through the tutorial and checks its steps, its pauses and its layout. Panels follow one
 * another by the button, except for two that go on by themselves after a while, so tests that walk
 * through them have to wait there. Progress is read from the panels that show and from the
 * interaction messages, which carry the number of the step. The last test uses the tutorial only
 * as a place to start the tracker from.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "restaurant/GameDataTracker.h"
#include "restaurant/Restaurant.h"

namespace zelmo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Lists the steps in the order sent and checks on the way that each message belongs to level 0,
// the level of the tutorial.
std::vector<std::string> Steps(const std::vector<nlohmann::json>& messages)
{
    std::vector<std::string> steps;
    for (const auto& message : messages) {
        steps.push_back(message["tutorialStep"]);
        EXPECT_EQ(message["levelName"], "0");
        EXPECT_EQ(message["levelID"], 0);
    }
    return steps;
}

// Goes from the first panel to 1.5, and with four more taps through 2, 3 and 4 to 4.5, where the
// tutorial waits for the chef.
void TapUpToTheChef(AppPhone& phone)
{
    phone.Tap("Button_Next");
    for (int panel = 0; panel < 4; ++panel)
        phone.Tap("Button");
}

TEST(Tutorial, SendsItsTwelveStepsBeforeTheFirstLevelStarts)
{
    AppPhone phone({.scene = "Tutorial"});
    EXPECT_TRUE(Audio::IsAudible("restaurant/music_menu"));

    ASSERT_TRUE(RestaurantPlayer(phone).PlayTutorial());

    // Asks what has reached the server, not what the app has noted. Messages travel in batches, so
    // they may arrive some time after the last tap.
    const auto arrived = [&] { return phone.server.Messages("LevelEvent_TutorialInteraction"); };
    ASSERT_TRUE(phone.Until([&] { return !arrived().empty(); })) << "the last button closes the batch";
    EXPECT_THAT(Steps(arrived()),
                ElementsAre("1", "1.5", "2", "3", "4", "4.5", "5", "6", "6.5", "7", "8", "9"));
}

TEST(Tutorial, WaitsForTheChefAndTheMealAndCanBeRestarted)
{
    AppPhone phone({.scene = "Tutorial"});
    // Looks a tenth of a second before and after the given time: for 2s the panel must still show
    // at 1.9 and be gone at 2.1. It has to be called just as the panel opens.
    const auto showsFor = [&](const std::string& panel, Phone::Duration time) {
        phone.Run(time - 100ms);
        const bool stillShows = phone.Shows(panel);
        phone.Run(200ms);
        return stillShows && !phone.Shows(panel);
    };
    TapUpToTheChef(phone);
    EXPECT_TRUE(showsFor("Tutorial_Panel_4_5", 2s));
    // Two taps lead from panel 5 to 6.5, which waits for the meal to be eaten.
    phone.Tap("Button");
    phone.Tap("Button");
    EXPECT_TRUE(showsFor("Tutorial_Panel_6_5", 4s));
    phone.Tap("Button");
    phone.Tap("Button");

    phone.Tap("Button_Restart");

    EXPECT_TRUE(phone.Shows("Tutorial_Panel_1"));
    // A restart is reported as step 0, and it starts the level a second time.
    EXPECT_EQ(Steps(phone.Messages("LevelEvent_TutorialInteraction")).back(), "0");
    EXPECT_THAT(phone.Messages("LevelEvent_StartLevel"), SizeIs(2));
}

/// The pixels that the open panel's ring covers while it swells and shrinks, over more than one throb.
Rect RingReach(AppPhone& phone)
{
    constexpr int Frames = 90;
    Rect reach = UiRect::Of(phone.Object("Highlight")).ScreenBounds();
    for (int frame = 0; frame < Frames; ++frame) {
        phone.Step();
        const Rect now = UiRect::Of(phone.Object("Highlight")).ScreenBounds();
        // Grows the rectangle to take in the ring of this frame, so the result covers all the
        // positions seen.
        reach = {glm::min(reach.min, now.min), glm::max(reach.max, now.max)};
    }
    return reach;
}

TEST(Tutorial, KeepsEveryRingOnTheScreenWhileItThrobs)
{
    AppPhone phone({.scene = "Tutorial"});
    const Rect screen{{0, 0}, Screen::Size()};
    phone.Tap("Button_Next");
    phone.Tap("Button");
    for (const char* panel : {"2", "3", "4", "5", "6", "7", "8", "9"}) {
        // Waits for the ring of the next panel, because 4.5 and 6.5 come in between and pass
        // without a tap.
        ASSERT_TRUE(
            phone.Until([&] { return phone.Shows(fmt::format("Tutorial_Panel_{}/Highlight", panel)); }));
        const Rect reach = RingReach(phone);
        EXPECT_TRUE(screen.Contains(reach.min) && screen.Contains(reach.max)) << "panel " << panel;
        if (phone.Shows("Button"))
            phone.Tap("Button");
    }
}

TEST(Tutorial, AQuestionMarkShowsAndHidesItsNote)
{
    AppPhone phone({.scene = "Tutorial"});
    phone.Tap("Button_Next");

    phone.Tap("Button_Info_Sink");
    EXPECT_EQ(phone.TextOf("Info_Sink/Text"), "This is the sink, where the empty dishes go.");
    // The same button that opened the note closes it.
    phone.Tap("Button_Info_Sink");
    EXPECT_FALSE(phone.Shows("Info_Sink"));
}

TEST(Tutorial, EveryTextIsTranslatedAndFits)
{
    for (const char* language : {"English", "Arabic"}) {
        AppPhone phone({.scene = "Tutorial", .language = language});
        for (Text* text : phone.Object("Canvas").GetAllInChildren<Text>()) {
            // An underscore is taken as the mark of a key that was shown in place of its
            // translation.
            const bool isRawKey = text->text.find('_') != std::string::npos;
            EXPECT_FALSE(text->text.empty() || isRawKey || text->Overflows()) << text->Object().Path();
        }
    }
}

TEST(StartupMessage, IsSentOnlyIfTheRestaurantIsTheGameWhenTheTrackerStarts)
{
    AppPhone phone({.scene = "Tutorial"});
    EXPECT_THAT(phone.Messages("GameEvent_Startup"), SizeIs(0));

    // Starts the tracker again by hand, now that the restaurant is the open game. Only this start
    // may send the message.
    phone.Service<GameDataTracker>().onGameStart();
    phone.Run(1s);
    EXPECT_THAT(phone.Messages("GameEvent_Startup"), SizeIs(1));
}

} // namespace
} // namespace zelmo
