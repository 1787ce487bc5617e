/*
 * The tests play the reaction game that opens over a frozen tile: hold the home button until
 * letters appear, then tap the vowel before time runs out. A right answer melts the ice and closes
 * the panel, while a wrong, late or premature move leads back to waiting for a hold. The fixture
 * opens the panel, and the phone's player does the holding and answering.
 */
#include "MazePhone.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maze/minigame/TavikButtons.h"
#include "maze/minigame/TavikMinigame.h"

#include <set>

namespace zelmo {
namespace {

class ReactionGame : public testing::Test {
protected:
    // Both frozen tiles already lie along the path, so melting the two of them wins the level
    // without a turn.
    MazePhone phone{"solution: |3_0:3|2_0:1|1_0:1|0_0:1\n╶R ─i ─i ╴B"};
    TavikMinigame& game = phone.Get<TavikMinigame>("Canvas/Minigame");

    void OpenOn(int x)
    {
        phone.TapTile(x, 0);
        phone.Run(1.1s);
    }

    // The starting state needs all three signs: instructions showing, a home button that can be
    // pressed, and no letter on the first answer.
    bool AwaitsAHold() const
    {
        return phone.Shows("Canvas/Minigame/Instructions") && game.HomeButton->interactable &&
               !phone.Shows("Canvas/Minigame/Answer0/Text");
    }
};

TEST_F(ReactionGame, TheVowelMeltsTheIceAlsoWhenThePanelOpensASecondTime)
{
    const Color background = game.Get<Image>()->color;
    for (const int x : {1, 2}) {
        OpenOn(x);
        // The second round shows that nothing of the first one's colouring is left behind.
        EXPECT_EQ(game.Get<Image>()->color, background);
        ASSERT_TRUE(phone.player.CallUpLetters());
        EXPECT_EQ(game.InstructionPrefix->text + " " + game.InstructionPrompt->text, "Quick, tap the Vowel!");

        phone.player.Answer(true);
        EXPECT_EQ(phone.TextOf("Canvas/Minigame/Correct"), "Correct!");
        // The ice outlasts the answer by more than 1.2 s and is gone by 1.4 s, together with the
        // panel.
        phone.Run(1.2s);
        EXPECT_TRUE(phone.TileAt(x, 0).IsFrozen());
        phone.Run(0.2s);
        EXPECT_FALSE(phone.TileAt(x, 0).IsFrozen());
        EXPECT_FALSE(phone.Shows("Canvas/Minigame"));
    }
    EXPECT_TRUE(phone.Level().Victory);
}

TEST_F(ReactionGame, AConsonantOrTakingTooLongStartsAgain)
{
    OpenOn(1);
    ASSERT_TRUE(phone.player.CallUpLetters());
    phone.player.Answer(false);
    EXPECT_TRUE(AwaitsAHold());

    ASSERT_TRUE(phone.player.CallUpLetters());
    phone.Run(2s);
    // A fifth of the time remains after 2 s, so the limit is about 2.5 s; the next 0.6 s run past
    // it.
    EXPECT_NEAR(phone.Get<Image>("Canvas/Minigame/AnswerTimer").fillAmount, 0.2F, 0.03F);
    phone.Run(0.6s);
    EXPECT_TRUE(AwaitsAHold());

    // The button that held the vowel is blank now, and wins nothing.
    for (int index = 0; index < game.Choices; ++index)
        phone.Tap(fmt::format("Canvas/Minigame/Answer{}", index));
    phone.Run(2s);
    EXPECT_TRUE(phone.TileAt(1, 0).IsFrozen());
}

TEST_F(ReactionGame, NoQuestionComesAfterAShortHoldOrAPressAheadOfIt)
{
    OpenOn(1);
    const Vec2 home = game.HomeButton->Box().ScreenBounds().Centre();
    phone.Press(home);
    phone.Run(0.5s);
    phone.Release();
    phone.Run(3s);
    EXPECT_FALSE(phone.Shows("Canvas/Minigame/Answer0/Text"));

    phone.Press(home);
    // The home button stops being pressable once the hold was long enough. Letting go then and
    // tapping an answer before any letter shows counts as a false start.
    ASSERT_TRUE(phone.Until([&] { return !game.HomeButton->interactable; }));
    phone.Release();
    phone.Tap("Canvas/Minigame/Answer0");
    phone.Run(1s);
    EXPECT_TRUE(AwaitsAHold());
}

TEST_F(ReactionGame, ClosesWhenTheLevelIsSkipped)
{
    OpenOn(1);
    phone.WaitUntilSecond(121);

    phone.Tap("Canvas/HintButton");
    phone.Tap("Canvas/HintButton");
    EXPECT_FALSE(phone.Shows("Canvas/Minigame"));

    // The ice is still there to be tapped while it vanishes, and that tap must not bring the panel
    // back.
    phone.TapTile(1, 0);
    EXPECT_FALSE(game.Object().IsActive()) << "the vanishing ice opened it again";
}

TEST_F(ReactionGame, ShowsOneVowelAmongDistinctLettersOnAnArcForAnyNumberOfChoices)
{
    game.ButtonBounds = {{-300, -100}, {300, 80}};
    game.Choices = 4;
    OpenOn(1);
    // Four buttons stand at x -300, -100, 100 and 300. The second is a third of the half width
    // from the middle, so a parabola with its top at 80 and its ends at -100 puts it at 80 - 180 /
    // 9 = 60.
    EXPECT_LT(glm::distance(game.Buttons[1]->Box().position, Vec2(-100, 60)), 0.01F);
    EXPECT_EQ(game.Buttons[3]->Box().position, Vec2(300, -100));

    // The number asked for is kept between two and five: 1 becomes 2, and 12 becomes 5.
    for (const auto& [asked, shown] : {std::pair{4, 4U}, {1, 2U}, {12, 5U}}) {
        game.Choices = asked;
        game.restartTavikGame();
        ASSERT_TRUE(phone.player.CallUpLetters());

        // A set drops repeats, so its size matches the number of buttons only if their letters all
        // differ.
        std::set<char> letters;
        for (const TavikButton* button : Scene::FindAll<TavikButton>())
            letters.insert(button->ButtonLabel->text.at(0));
        EXPECT_EQ(letters.size(), shown);
        EXPECT_EQ(std::ranges::count_if(letters, [](char letter) { return std::strchr("AEIOU", letter); }),
                  1);
    }
}

} // namespace
} // namespace zelmo
