/*
 * Each test puts a whole maze level on a simulated phone, taps or waits like a player, then checks
 * the scene, the sounds and the messages that reached the server. Between them they follow a level
 * from its first message through the win and the outro to the next scene, with skipping and
 * restarting as side branches. The timings matter: a win takes 3.8 s to leave the scene, so a test
 * that inspects the outro has to look before that.
 */
#include "MazePhone.h"

#include "engine/audio/Audio.h"
#include "engine/draw/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "maze/effects/BonusFadeIn.h"

namespace zelmo {
namespace {

// The second tile stands upright between the two robots, so one tap on (1, 0) joins them. The
// fourth tile, at (3, 0), is missing from the solution and must stay dark.
constexpr std::string_view OneTap = "solution: |2_0:3|1_0:1|0_0:1\n╶R │ ╴B └";

TEST(LevelCourse, AWinLightsThePathAndEndsTheLevelOnceTheOutroIsOver)
{
    MazePhone phone(OneTap);
    EXPECT_FALSE(Audio::IsAudible("maze/music_overlay"));

    phone.TapTile(1, 0);
    EXPECT_TRUE(phone.TileAt(1, 0).IsLit());
    EXPECT_FALSE(phone.TileAt(3, 0).IsLit());
    EXPECT_EQ(Audio::PlayCount("maze/SmallVictory_01_nl"), 1);
    ASSERT_TRUE(phone.UntilScene("Level_Intro_HowTo"));
    EXPECT_TRUE(Audio::IsAudible("maze/music_overlay"));

    // Three points light in 0.8 s, and the outro takes 3 s.
    const auto tap = phone.SentOnce("LevelEvent_TileRotate");
    const auto end = phone.SentOnce("LevelEvent_LevelEnd");
    EXPECT_THAT(end, Carries(R"({"levelOutcome": "won", "levelScore": 0, "levelID": 7})"));
    EXPECT_NEAR(end["levelTime"].get<double>() - tap["levelTime"].get<double>(), 3.8, 0.04);
    // Unlike levelTime, gameplayTime stops at the winning tap, so the 3.8 s of lighting and outro
    // do not count towards it.
    EXPECT_NEAR(end["gameplayTime"], tap["gameplayTime"], 0.02);

    // The overlay carries on into the next scene and has fallen silent by now, while the level
    // track has been started only once across both scenes.
    phone.Run(5.1s);
    EXPECT_FALSE(Audio::IsAudible("maze/music_overlay"));
    EXPECT_EQ(Audio::PlayCount("maze/music_level"), 1);
}

TEST(LevelCourse, OnlyItsEndGivesTheLevelTheInstanceIdOne)
{
    // Under any other game's name than Plexaro's the messages keep the instance ids that the level gives
    // them.
    MazePhone phone(Drawn(OneTap), {}, GameInfo::GAME_DF);
    phone.TapTile(1, 0);
    phone.Run(4.5s);

    EXPECT_THAT(phone.SentOnce("LevelEvent_LevelEnd"),
                Carries(R"({"levelInstanceID": 1, "game": "Drenchford4Business"})"));
    EXPECT_EQ(phone.Messages("LevelEvent_Begin").at(0)["levelInstanceID"], 0);
    EXPECT_EQ(phone.SentOnce("LevelEvent_TileRotate")["levelInstanceID"], 0);
}

TEST(LevelCourse, StarsGoByTheTimeTaken)
{
    // The limits lie between 59 and 61 s and between 179 and 181 s; the cases keep a second's
    // distance so that frame length cannot tip them.
    const std::tuple<float, std::size_t, const char*> cases[] = {{59, 3, "maze/ThreeStar"},
                                                                 {61, 2, "maze/TwoStar"},
                                                                 {179, 2, "maze/TwoStar"},
                                                                 {181, 1, "maze/OneStar"}};
    for (const auto& [second, stars, sound] : cases) {
        MazePhone phone(OneTap);
        phone.WaitUntilSecond(second);
        // A long wait can leave the level locked behind the skip popup, which has to be dismissed
        // before the tile is tapped.
        if (phone.Level().Locked)
            phone.Tap("Canvas/SkipPopupPanel/SkipPopup/StayButton");
        phone.TapTile(1, 0);
        // Two seconds cover the 0.8 s of lighting but end well before 3.8 s, so the stars are
        // still in the scene to be counted.
        phone.Run(2s);

        EXPECT_EQ(Scene::FindAll<BonusFadeIn>().size(), stars) << second;
        EXPECT_EQ(Audio::PlayCount(sound), 1) << second;
    }
}

TEST(LevelCourse, ASkipEarnsNoStarsButStillClosesItsSection)
{
    AppPhone phone(AppOptions{.scene = "Level_Intro_Twist"});
    // The outro is started directly, without a win before it.
    MazePhone::Level().DoLevelOutro();
    phone.Run(1s);

    EXPECT_THAT(Scene::FindAll<BonusFadeIn>(), testing::IsEmpty());
    EXPECT_EQ(phone.TextOf("TextCanvas/SectionCompleteText"), "Section 1 of 10 completed");
    EXPECT_FALSE(phone.Shows("Canvas/Tutorial_Panel"));
}

TEST(LevelCourse, ARestartDoesNotEndTheLevel)
{
    MazePhone phone(OneTap);
    phone.Level().BeginRestartLevel();
    // A win would have reported its end after 3.8 s, so 5 s is long enough to show that none is
    // coming.
    phone.Run(5s);

    EXPECT_EQ(SceneLoader::CurrentName(), "Test");
    EXPECT_THAT(phone.Messages("LevelEvent_Begin"), testing::SizeIs(2));
    EXPECT_THAT(phone.Messages("LevelEvent_LevelEnd"), testing::IsEmpty());
}

TEST(LevelCourse, TheRobotsFaceEachOther)
{
    for (const bool mirrored : {false, true}) {
        const MazePhone phone(OneTap, {.horizontal = mirrored});
        for (const char* robot : {"RedBot", "BlueBot"})
            EXPECT_EQ(phone.Object(robot).Scale().x, mirrored ? -1 : 1);
    }
}

TEST(LevelCourse, TheCameraFramesTheBoardAndLeavesAWideOneRoomForTheButtons)
{
    // Four tiles span x 0 to 3, so the camera centres on 1.5. Eleven span 0 to 10 with their
    // middle at 5, yet the camera stands at 4.775, which leaves the spare room on the left.
    const std::tuple<std::string, float, float> cases[] = {
        {std::string(OneTap), 2.55F, 1.5F},
        {std::string(OneTap) + " └ └ └ └ └ └ └", 3.489F, 4.775F},
    };
    for (const auto& [drawing, halfHeight, centre] : cases) {
        const MazePhone phone(drawing);

        EXPECT_NEAR(Camera::Main()->orthographicSize, halfHeight, 0.001F);
        EXPECT_NEAR(Camera::Main()->Object().Position().x, centre, 0.001F);
    }
}

} // namespace
} // namespace zelmo
