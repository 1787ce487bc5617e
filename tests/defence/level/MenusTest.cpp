/*
 * Walks through the menus by tapping, dragging and pressing keys as a player would, and checks
 * which scene, sprite or text results. Save data and switches are tested across Restart, which
 * relaunches the app, so only what was stored can still be there. Opening a button includes a wait
 * for its rollout; a plain tap is used where the scene is about to change.
 */
#include "core/services/VibrationManager.h"
#include "defence/level/DefenceGame.h"
#include "defence/level/SoundManager_DF.h"
#include "defence/level/buttons/TextEntryBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Links.h"
#include "engine/scene/SceneLoader.h"

namespace zelmo {

namespace {

using testing::HasSubstr;

constexpr auto LevelSelect = "000_02_LevelSelect";
constexpr auto MainMenu = "000_01_MainMenu";

// Closes the two-slide panel that greets the player in the main menu. It has to go before a test
// can use the menu's own buttons.
void PassInfoPanel(DefenceGame& game)
{
    game.Step(2);
    game.Open("NextButton");
    game.Open("EndButton");
}

TEST(DefenceMenus, LeadFromAPauseThroughTheIntroAndCreditsToTheLanding)
{
    DefenceGame game("Tutorial_Fill");
    ASSERT_TRUE(game.player.WatchIntro());
    game.Open("TopRightAnchor/PauseButton");
    game.player.Tap("PauseButton/LevelSelectRollout");
    ASSERT_TRUE(game.UntilScene(LevelSelect));
    game.Open("BackButton");
    ASSERT_TRUE(game.UntilScene("000_00_Intro"));
    // The tap skips the intro, so the menu must come within a second.
    game.TapAt({600, 300});
    ASSERT_TRUE(game.UntilScene(MainMenu, 1s));

    PassInfoPanel(game);
    EXPECT_THAT(game.Saved().introPanelDelay, testing::AnyOf(2, 3));
    EXPECT_EQ(game.Words("Username/Name"), "Login or Sign up!");
    game.Open("CreditsButton");
    // Also serves as the wait: for 48 seconds the credits must not turn to this scene, then the
    // landing has to follow within 20.
    EXPECT_FALSE(game.UntilScene("RotateToVertical", 48s));
    EXPECT_TRUE(game.UntilScene("Landing", 20s));
}

// Sets switches and wins a level, relaunches, then looks for both in the level and in the level
// select.
TEST(DefenceMenus, ResultsAndSwitchesOutlastARelaunch)
{
    DefenceGame game(drenchford::FirstLevelName);
    ASSERT_TRUE(game.player.WatchIntro());
    game.Open("TopRightAnchor/PauseButton");
    game.Open("TopLeftAnchor/Settings");
    game.Open("MusicRollout");
    game.Open("VibrateRollout");
    // The second tap on pause resumes the game, so that the level can be played.
    game.Open("TopRightAnchor/PauseButton");
    ASSERT_TRUE(game.player.PlayLevel());
    // Kept as a plain number, because the level controller does not survive the relaunch.
    const int score = game.Level().Score();

    game.Restart();
    ASSERT_TRUE(game.UntilScene(drenchford::FirstLevelName));
    game.Run(0.5s);
    // Music and sound are separate switches: only the music was turned off.
    EXPECT_FALSE(SoundManager_DF::Find()->Muted());
    EXPECT_TRUE(SoundManager_DF::Find()->MusicMuted());
    EXPECT_TRUE(game.Service<VibrationManager>().Enabled);

    game.Level().ReturnToLevelSelect();
    game.Run(2s);
    EXPECT_EQ(game.SpriteOf("Tutorial_Flick_Flowers/Star2"), "icon_levelselect_star_M_on");
    // Winning the first level opens the second, while the third stays locked.
    EXPECT_EQ(game.SpriteOf("Tutorial_Fill"), "icon_levelselect_disc");
    EXPECT_EQ(game.SpriteOf("Leaky_Buckets"), "icon_levelselect_disc_locked");

    game.Open("Tutorial_Flick_Flowers");
    EXPECT_EQ(game.Words("Overlay/ScoreText"), std::to_string(score));
    game.Open("CancelButton");
    // The locked level must ignore the tap. If it opened a window, the next tap could not start
    // Tutorial_Fill.
    game.Open("Leaky_Buckets");
    game.player.Tap("Tutorial_Fill");
    EXPECT_TRUE(game.UntilScene("Tutorial_Fill"));
}

TEST(DefenceMenus, TheSoundSwitchOutlastsARelaunch)
{
    DefenceGame game(MainMenu);
    PassInfoPanel(game);
    game.Open("Settings");
    game.Open("SoundRollout");
    // Turning the sound off shows the music as off too.
    EXPECT_EQ(game.SpriteOf("MusicRollout"), "settings_btns_music_off");

    game.Restart();
    ASSERT_TRUE(game.UntilScene(MainMenu));
    game.Run(0.5s);
    EXPECT_TRUE(SoundManager_DF::Find()->Muted());
    EXPECT_EQ(game.SpriteOf("SoundRollout"), "settings_btns_sfx_off");
}

TEST(DefenceMenus, SilenceHoldsInALevelThatIsNotPausedAfterARelaunch)
{
    DefenceGame game(drenchford::FirstLevelName);
    ASSERT_TRUE(game.player.WatchIntro());
    for (const char* button :
         {"TopRightAnchor/PauseButton", "TopLeftAnchor/Settings", "MusicRollout", "SoundRollout"})
        game.Open(button);

    game.Restart();
    ASSERT_TRUE(game.UntilScene(drenchford::FirstLevelName));
    ASSERT_TRUE(game.player.WatchIntro());
    // Looks at the audio sources themselves, since the manager's flags could be right while a
    // source still plays. The list must not be empty, or the loop would pass without checking
    // anything.
    const auto sources = SoundManager_DF::Find()->Object().GetAllInChildren<AudioSource>();
    ASSERT_FALSE(sources.empty());
    for (const AudioSource* source : sources)
        EXPECT_TRUE(source->mute);
}

TEST(DefenceMenus, TheChalkboardsSpringToTheStopThatADragChose)
{
    struct Case {
        float pixels;
        Phone::Duration duration;
        float stop;
    };
    // The boards rest at 0 or at -54. In a slow drag the distance decides: -320 pixels spring
    // back, -490 go on. In a quick one of 0.12 seconds the direction decides, so -150 pixels are
    // enough to turn and 150 stay at 0.
    const Case cases[] = {{-320, 3s, 0}, {-490, 3s, -54}, {-150, 0.12s, -54}, {150, 0.12s, 0}};
    for (const auto& [pixels, duration, stop] : cases) {
        DefenceGame game(LevelSelect);
        game.Run(1s);
        // It begins on the one disc that is open, which a drag must not press.
        const Vec2 start = LauncherHand::Pixel(game.Object("Tutorial_Flick_Flowers").Position());
        game.Drag(start, start + Vec2(pixels, 0), duration);
        game.Run(2s);
        EXPECT_NEAR(game.Object("Chalkboards").Position().x, stop, 0.5) << pixels;
    }
}

TEST(DefenceMenus, TheOptionsWorkOnlyWhileTheyAreOutAndOpenTheirLinks)
{
    DefenceGame game(MainMenu);
    PassInfoPanel(game);
    game.Open("Options");
    // Rolling out the options must not open a link by itself.
    EXPECT_TRUE(Links::Opened().empty());
    game.Open("MailRollout");
    game.Open("RateRollout");

    ASSERT_EQ(Links::Opened().size(), 2U);
    // Subject and text are percent-encoded: %20 is a space, %21 an exclamation mark and %0A a line
    // break.
    EXPECT_THAT(Links::Opened()[0],
                HasSubstr("?subject=Drenchford%20feedback&body=Hi%20Zelmo%21%20%0A%0A%20I%20was"));
    EXPECT_THAT(Links::Opened()[1], testing::StartsWith("market://details?id="));
}

TEST(DefenceMenus, ATextFieldShowsItsTailMasksAndGivesUpTheFocus)
{
    DefenceGame game("DrenchfordMaps");
    const auto shown = [&](const char* field) { return TextEntryBox::Scrub(game.Words(field)); };
    game.Run(1s);
    game.Open("Email");
    EXPECT_TRUE(game.Shows("Email/Label"));
    // Types 21 characters, two of them with accents. Backspace must remove the whole "ü", although
    // it takes two bytes in UTF-8. Of the 20 that are left the field has room for the last 16,
    // while GetText still returns them all.
    game.Type("abcdéfghijklmnopqrstü");
    game.PressKey(Key::Backspace);
    EXPECT_EQ(shown("Email"), "éfghijklmnopqrst");
    EXPECT_FALSE(game.Shows("Email/Label"));

    game.Open("Password");
    game.Type("äbc");
    // The last character may still be readable or already masked with the cursor behind it,
    // depending on the moment. Either way "ä" counts as one character.
    EXPECT_THAT(game.Words("Password"), testing::AnyOf("**c", "***|"));
    EXPECT_EQ(game.Get<TextEntryBox>("Email").GetText(), "abcdéfghijklmnopqrst");
    EXPECT_EQ(game.SpriteOf("Email/Background"), "TextBox");
}

TEST(DefenceMenus, ASwipeTurnsToTheNextMapWhoseFadeLeadsToTheFirstLevel)
{
    DefenceGame game("DrenchfordMaps");
    game.Run(1s);
    for (int swipe = 0; swipe < 2; ++swipe)
        game.Drag({1000, 600}, {500, 600}, 120ms);
    game.Run(1s);
    EXPECT_EQ(Camera::Main()->Object().Position().x, 64);

    game.player.Tap("FadeOut");
    // SandyBeaches leads on to the first level by itself, without another tap.
    EXPECT_TRUE(game.UntilScene("SandyBeaches"));
    EXPECT_TRUE(game.UntilScene(drenchford::FirstLevelName));
}

TEST(DefenceMenus, TheBackKeyDoesWhatTheBackArrowDoes)
{
    const std::pair<const char*, const char*> cases[] = {{LevelSelect, "000_00_Intro"},
                                                         {"000_04_ZelmoScreen", MainMenu},
                                                         {"000_05_Credits", MainMenu},
                                                         {MainMenu, MainMenu}};
    for (const auto& [scene, after] : cases) {
        DefenceGame game(scene);
        game.Run(1s);
        game.Back();
        game.Run(2s);
        EXPECT_EQ(SceneLoader::CurrentName(), after) << scene;
    }
}

TEST(DefenceMenus, TheBackKeyClosesTheLevelWindowBeforeItLeavesTheLevelSelect)
{
    DefenceGame game(MainMenu);
    // Writes the win straight into the save data instead of playing. This must happen before the
    // level select is loaded, so that the first level's window can be opened there.
    LevelData played = game.Saved().getLevelData(drenchford::FirstLevelName);
    played.complete = true;
    game.Saved().updateLevelData(played);
    SceneLoader::Load(LevelSelect);
    game.Run(2s);
    game.Open(drenchford::FirstLevelName);
    ASSERT_TRUE(game.Shows("Overlay"));

    // The first press closes only the window; the second leaves the scene.
    game.Back();
    game.Run(1s);
    EXPECT_FALSE(game.Shows("Overlay"));
    EXPECT_EQ(SceneLoader::CurrentName(), LevelSelect);
    game.Back();
    EXPECT_TRUE(game.UntilScene("000_00_Intro", 2s));
}

TEST(DefenceMenus, TheCoveredMenuPansToItsLevels)
{
    DefenceGame game("DrenchfordMenuCover");
    // The menu starts under a black cover, which must be gone before its button is tapped.
    ASSERT_TRUE(game.Until([&] { return !game.Shows("BlackBG"); }));
    game.Open("PlayButton");
    // Unlike in the level select, this level opens here although nothing has been won yet.
    game.player.Tap("Leaky_Buckets");
    EXPECT_TRUE(game.UntilScene("Leaky_Buckets"));
}

} // namespace

} // namespace zelmo
