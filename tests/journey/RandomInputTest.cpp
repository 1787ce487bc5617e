#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Random.h"
#include "support/app/FrontEnd.h"
#include "support/players/DefencePlayer.h"
#include "support/players/MazePlayer.h"
#include "support/players/RestaurantPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace zelmo {
namespace {

using testing::IsEmpty;

/// Does to the phone what a small child would.
class Child {
public:
    Child(Phone& phone, std::uint64_t seed) : phone(phone), whim(seed) {}

    void Play(int moves)
    {
        for (; moves > 0 && !Engine::Current().QuitRequested(); --moves)
            Move();
    }

private:
    Vec2 Somewhere() { return Vec2(whim.Value(), whim.Value()) * Screen::Size(); }

    void Move()
    {
        const float choice = whim.Value();
        if (choice < 0.70F)
            phone.TapAt(Somewhere());
        else if (choice < 0.82F)
            Scrawl();
        else if (choice < 0.86F)
            PressWithTwoFingers();
        else if (choice < 0.89F)
            phone.Type("a@é.ع|");
        else if (choice < 0.91F)
            phone.Back();
        else if (choice < 0.93F)
            LookAwayWhileTouching();
        else if (choice < 0.95F)
            ResizeTheWindow();
        else
            phone.Run(Phone::Duration(2 * whim.Value()));
    }

    void Scrawl()
    {
        const Vec2 from = Somewhere();
        phone.Drag(from, Somewhere());
    }

    void PressWithTwoFingers()
    {
        phone.Press(Somewhere(), 0);
        phone.Press(Somewhere(), 1);
        phone.MoveTo(Somewhere(), 200ms, 1);
        phone.Release(0);
        phone.Release(1);
    }

    void LookAwayWhileTouching()
    {
        phone.Press(Somewhere());
        phone.SetFocus(false);
        phone.Release();
        phone.SetFocus(true);
    }

    /// To any size that a window may take, or turned on its side; now and then with a finger down.
    void ResizeTheWindow()
    {
        constexpr float SmallestSide = 180;
        constexpr float LargestSide = 2400;
        const bool touching = whim.Value() < 0.3F;
        if (touching)
            phone.Press(Somewhere());
        if (whim.Value() < 0.3F)
            window = {window.y, window.x};
        else
            window = {whim.Range(SmallestSide, LargestSide), whim.Range(SmallestSide, LargestSide)};
        phone.ResizeWindow(glm::round(window));
        if (touching)
            phone.Release();
    }

    Phone& phone;
    RandomStream whim;
    Vec2 window = Screen::Size();
};

/// A crash, an error in the log or a request that breaks the protocol fails the test. For a longer hunt,
/// `test-journey --gtest_shuffle --gtest_repeat=100` draws new seeds and prints them.
void HandToAChild(AppOptions app, int moves)
{
    app.seed = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    AppPhone phone(app);
    phone.frameSeconds = 0.05;
    Child(phone, app.seed).Play(moves);
}

std::vector<std::string> SceneNames()
{
    std::vector<std::string> names;
    for (const SceneEntry& scene : ScenesOf(Product::Combined))
        names.push_back(scene.name);
    std::erase(names, "Menu"); // it is only ever added to another scene
    return names;
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, OpensAndBearsRandomInput)
{
    HandToAChild({.scene = GetParam()}, 300);
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return scene.param; });

TEST(EveryProduct, BearsRandomInputFromItsSplashOn)
{
    for (const Product product : {Product::Combined, Product::Plexaro, Product::Tepanyo, Product::Drenchford})
        HandToAChild({.product = product}, 1500);
}

/// The messages that a run sent, each session's id replaced by its place among the sessions: the server picks
/// the ids at random.
std::vector<nlohmann::json> MessagesOf(AppPhone& phone)
{
    std::vector<nlohmann::json> messages = phone.Messages();
    std::map<std::string, std::string> sessionNames;
    for (const localserver::GameSession& session : phone.server.Sessions())
        sessionNames.emplace(session.id, fmt::format("session {}", sessionNames.size()));
    for (nlohmann::json& message : messages)
        for (const char* key : {"sessionHash", "userSessionID"})
            if (message.contains(key))
                message[key] = sessionNames.at(message[key]);
    return messages;
}

/// The keys in which two messages differ, with both values.
std::vector<std::string> Differences(const nlohmann::json& first, const nlohmann::json& second)
{
    std::vector<std::string> differences;
    for (const auto& [key, value] : first.items())
        if (!second.contains(key) || second[key] != value)
            differences.push_back(
                fmt::format("{}: {} / {}", key, value.dump(), second.value(key, nlohmann::json()).dump()));
    for (const auto& [key, value] : second.items())
        if (!first.contains(key))
            differences.push_back(fmt::format("{}: missing / {}", key, value.dump()));
    return differences;
}

/// What the machine says of itself, which differs from one that builds the project to the next.
constexpr const char* MachineKeys[] = {"operatingSystem", "graphicsDeviceName", "processorType",
                                       "systemMemorySize"};

/// The messages a line each, with the keys of the machine left out.
std::string TranscriptOf(const std::vector<nlohmann::json>& messages)
{
    std::string transcript;
    for (nlohmann::json message : messages) {
        for (const char* key : MachineKeys)
            message.erase(key);
        transcript += message.dump() + '\n';
    }
    return transcript;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// A change of a rule shows as a change of the committed transcript. `ZELMO_WRITE_TRANSCRIPTS=1` writes the
/// transcripts anew in place of comparing them.
void ExpectTheTranscript(const std::string& name, const std::string& transcript)
{
    const char* folder = std::getenv("ZELMO_TRANSCRIPTS");
    ASSERT_TRUE(folder) << "ZELMO_TRANSCRIPTS names the folder of the transcripts";
    const std::filesystem::path file = std::filesystem::path(folder) / (name + ".jsonl");
    if (std::getenv("ZELMO_WRITE_TRANSCRIPTS")) {
        ASSERT_TRUE(Files::Replace(file, transcript));
        return;
    }
    const FileContent committed = Files::Read(file);
    ASSERT_TRUE(committed) << committed.error;
    const std::vector<std::string> expected = LinesOf(committed.bytes);
    const std::vector<std::string> actual = LinesOf(transcript);
    for (std::size_t number = 0; number < std::max(expected.size(), actual.size()); ++number) {
        const auto lineAt = [number](const auto& lines) {
            return number < lines.size() ? lines[number] : "";
        };
        ASSERT_EQ(lineAt(actual), lineAt(expected))
            << "message " << number << " of " << file.filename().string();
    }
}

struct SeededRun {
    const char* name;
    AppOptions app;
    std::function<void(FrontEnd&)> play;
};

class SameSeedAndTouches : public testing::TestWithParam<SeededRun> {};

/// Every key is compared: the clocks in the messages are the app's own, which the phone steps.
TEST_P(SameSeedAndTouches, GiveTheSameMessages)
{
    std::vector<nlohmann::json> runs[2];
    for (auto& messages : runs) {
        FrontEnd phone(GetParam().app);
        phone.frameSeconds = 0.05;
        GetParam().play(phone);
        messages = MessagesOf(phone);
    }

    ASSERT_GT(runs[0].size(), 10U);
    const std::size_t common = std::min(runs[0].size(), runs[1].size());
    for (std::size_t number = 0; number < common; ++number)
        ASSERT_THAT(Differences(runs[0][number], runs[1][number]), IsEmpty())
            << "message " << number << ", " << runs[0][number]["eventType"];
    EXPECT_EQ(runs[0].size(), runs[1].size());
    ExpectTheTranscript(GetParam().name, TranscriptOf(runs[0]));
}

/// From the splash on, as a guest who plays two levels.
void GuestInTheMaze(FrontEnd& phone)
{
    phone.StartAsGuest("Button_PlayPX");
    ASSERT_TRUE(phone.UntilScene("Level_Intro_HowTo"));
    ASSERT_TRUE(MazePlayer(phone).PlayGame());
}

/// A child that makes so many moves, drawing them from the app's own seed.
SeededRun ChildRun(const char* name, AppOptions app, int moves)
{
    const std::uint64_t seed = app.seed;
    return {name, std::move(app), [seed, moves](FrontEnd& phone) { Child(phone, seed).Play(moves); }};
}

INSTANTIATE_TEST_SUITE_P(
    , SameSeedAndTouches,
    testing::Values(SeededRun{"AGuestInTheMaze",
                              {.product = Product::Plexaro, .server = {.mazeLevels = {0, 9}}},
                              GuestInTheMaze},
                    ChildRun("AChildFromTheSplash", {.product = Product::Drenchford, .seed = 3}, 1500),
                    ChildRun("AChildInTheMaze", {.scene = "Level_Intro_Twist", .seed = 7}, 300),
                    SeededRun{"ACarelessCook",
                              {.scene = "Game", .seed = 8},
                              [](FrontEnd& phone) {
                                  RestaurantPlayer cook(phone, RestaurantPlayer::Skill::Careless);
                                  ASSERT_TRUE(cook.PlayLevel());
                                  ASSERT_TRUE(cook.LeaveLevel());
                              }},
                    ChildRun("AChildInTheRestaurant", {.scene = "Game", .seed = 5}, 300),
                    SeededRun{"AClumsyThrower",
                              {.scene = "Defend_The_Gates", .seed = 9},
                              [](FrontEnd& phone) {
                                  DefencePlayer thrower(phone);
                                  thrower.scatter = 2;
                                  thrower.lobs = true;
                                  ASSERT_TRUE(thrower.PlayLevel());
                              }}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zelmo
