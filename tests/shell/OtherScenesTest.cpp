/*
 * Plays whole scenes of the app through FrontEnd and checks what a player would see. The first
 * test walks the introduction from the start of the app; the others load a scene directly, after
 * setting the GameInfo fields and the sign-in that its case needs. Taps go through the same input
 * path as a finger, so a button that is hidden or covered fails the test. What the app sent or did
 * is read back from the local server, the opened links and the landing state.
 */
#include "engine/platform/Links.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "server/UserAuthenticator.h"
#include "support/app/FrontEnd.h"

#include <bitset>

namespace zelmo {
namespace {

using localserver::Fault;
using testing::ElementsAre;
using testing::StartsWith;
using Lights = std::bitset<16>;

// Bit n stands for Button_(n+1), so bit 0 is the first button. A bulb that is missing reads as
// unlit, just like one that is inactive.
Lights LitOn(const FrontEnd& phone)
{
    Lights lit;
    for (std::size_t index = 0; index < lit.size(); ++index)
        lit[index] = phone.Shows(fmt::format("Grid/Button_{}/Bulb", index + 1));
    return lit;
}

TEST(Introduction, ItsPuzzleCanBeSolvedAndItsLastPanelLeadsOn)
{
    FrontEnd phone(AppOptions{.product = Product::Combined});
    phone.Settle();
    phone.TapAt({100, 100});
    // The steps below need this scene, so the test stops here without it. At 1/60 s a frame, 0.1 s
    // leaves it six frames to appear.
    ASSERT_TRUE(phone.UntilScene("Intro_Vertical", 0.1s));
    phone.Settle();
    EXPECT_FALSE(phone.Shows("Button_Back") || phone.Shows("Button_End"));
    phone.Click("Button_Next");

    std::array<Lights, 16> switched;
    for (std::size_t index = 0; index < switched.size(); ++index) {
        const Lights before = LitOn(phone);
        phone.Tap(fmt::format("Grid/Button_{}", index + 1));
        // XOR keeps just the lights that this tap changed, so the pattern does not depend on what
        // earlier taps left lit.
        switched[index] = before ^ LitOn(phone);
    }
    // Bits 1 and 4: Button_1 switches its neighbours to the right and below in a grid four wide,
    // but not its own light.
    EXPECT_EQ(switched[0], Lights(0b0000'0000'0001'0010));
    // Bits 1, 4, 6 and 9 are the lights above, left, right and below Button_6.
    EXPECT_EQ(switched[5], Lights(0b0000'0010'0101'0010));
    // The board is lit from the top down: a light is switched by the button below it.
    for (std::size_t index = 4; index < 16; ++index)
        if (!LitOn(phone)[index - 4])
            phone.Tap(fmt::format("Grid/Button_{}", index + 1));
    // The loop above reads the first three rows only, as the last has no button below it. This
    // also covers those four lights.
    EXPECT_TRUE(LitOn(phone).all());
    phone.Settle();
    phone.Click("Button_Reset");
    EXPECT_FALSE(phone.Shows("Button_Reset"));

    phone.Click("Button_Next");
    phone.Click("Button_Next");
    EXPECT_FALSE(phone.Shows("Button_Skip") || phone.Shows("Button_Next"));
    phone.Tap("Button_StoreZelmo");
    EXPECT_THAT(Links::Opened(), ElementsAre("market://details?id=test.example.trovalo"));
    phone.Click("Button_End");
    EXPECT_EQ(phone.LandingState(), "intro");
}

TEST(RotateScene, TurnsTwiceOnTheWayToLandscapeAndEmptiesTheToken)
{
    FrontEnd phone;
    auto& info = phone.Service<GameInfo>();
    info.switchGame(GameInfo::GAME_TY);
    info.TransitionToScene = "GameTips";
    // Scaled time stands still, so the turning must not depend on it.
    Time::SetScale(0);
    SceneLoader::Load("RotateToHorizontal");
    phone.Run(0.25s);
    EXPECT_TRUE(phone.Shows("Splash_TY") && !phone.Shows("Splash_PX"));

    // Each look notes the orientation and then lets the scene settle. The string shows landscape
    // at the second look, portrait again at the third and landscape from the fourth on. The scene
    // is still the same at the eighth look, so it changes in the last Settle.
    std::string turns;
    for (int look = 0; look < 8; ++look) {
        turns += Screen::GetOrientation() == Orientation::Portrait ? 'P' : 'L';
        EXPECT_EQ(SceneLoader::CurrentName(), "RotateToHorizontal");
        phone.Settle();
    }
    EXPECT_EQ(turns, "PLPLLLLL");
    EXPECT_EQ(SceneLoader::CurrentName(), "GameTips");
    EXPECT_EQ(info.TransitionToScene, "");
}

struct Standalone : testing::Test {
    FrontEnd phone;
    // Declared after the phone, because members are initialised in order and the user is made on
    // the phone's server.
    localserver::User ada = phone.server.CreateUser();

    void Open(const char* scene)
    {
        SceneLoader::Load(scene);
        phone.Run(1s);
        phone.Settle();
    }
};

TEST_F(Standalone, GamesStatusSignsOutAfterASessionErrorButNotAfterARefusedCode)
{
    phone.SignIn(ada);
    phone.Service<GameInfo>().RequirePX = phone.Service<GameInfo>().SkipGameTY = true;
    Open("GamesStatus");
    phone.Click("Button_AddZelmoCode");
    phone.Fill("InputField_ZelmoCode", "WRONG");
    phone.Click("Button_Submit");
    EXPECT_THAT(phone.TakeError(), StartsWith("Oops!: "));
    phone.Back();

    // The refusal carries its own message, which must reach the player word for word after the
    // "Oops!: " prefix.
    phone.server.Inject("/gamesessions", Fault::Answer(400, R"({"defaultUserMessage": "No."})"));
    phone.Tap("Button_PlayZB");
    phone.Run(2.5s);
    EXPECT_EQ(phone.TakeError(), "Oops!: No.");
    EXPECT_EQ(phone.LandingState(), "intro");
}

TEST_F(Standalone, WithAllGamesCompletedTheTalentsShowEachWithItsOwnRating)
{
    phone.server.MarkPlayed(ada, localserver::MazeGame);
    phone.SignIn(ada);
    auto& info = phone.Service<GameInfo>();
    info.CompletedGamePX = info.CompletedGameTY = info.CompletedGameDF = true;
    Open("GamesStatus");
    // With all three games marked complete, opening GamesStatus must end in Zelmos, and the rows
    // tapped below exist only there.
    ASSERT_EQ(SceneLoader::CurrentName(), "Zelmos");

    // A '*' is a whole star and a '+' any other sprite: 4.5 gives four and a partial one, 0.5 just
    // the partial one. 12.0 is above the scale and shows the same as 4.5.
    for (const auto& [rating, expected] :
         {std::pair("4.5", "****+"), std::pair("2.0", "**"), std::pair("5.0", "*****"), std::pair("0.5", "+"),
          std::pair("12.0", "****+")}) {
        // Changed while the details are closed; the click then opens them with the new rating, and
        // Back closes them for the next row.
        phone.Service<UserAuthenticator>().MyZelmos.at(1).zelmoStars = rating;
        phone.Click("Zelmo1");
        std::string stars;
        for (const SceneObject* star : phone.Object("Stars").Children())
            if (star->IsActive())
                stars += star->Get<Image>()->sprite.Name() == "star" ? '*' : '+';
        EXPECT_EQ(stars, expected);
        phone.Back();
    }
}

TEST_F(Standalone, TheUpsellSignsTheGuestOutAndTheCreditsKeepTheirOwnVersion)
{
    phone.Service<GameInfo>().switchGame(GameInfo::GAME_TY);
    phone.Service<UserAuthenticator>().prepUnregisteredUser();
    Open("Credits");
    EXPECT_EQ(phone.TextOf("Text_Title2"), "v1.15.08");
    phone.Back();
    EXPECT_EQ(SceneLoader::CurrentName(), "Landing");

    Open("RegisterUpsell");
    phone.Click("Button_Signup");
    EXPECT_EQ(phone.LandingState(), "intro");
    // The field that named the next scene in the RotateScene test here still holds the request to
    // register once the landing is reached.
    EXPECT_EQ(phone.Service<GameInfo>().TransitionToScene, "_register");
    EXPECT_EQ(phone.server.Sessions().size(), 1U);
}

} // namespace
} // namespace zelmo
