#include "engine/platform/Files.h"
#include "engine/scene/Random.h"
#include "telemetry/Sending.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace zelmo {
namespace {

using localserver::Fault;
using Counts = std::map<std::string, std::int64_t>;
using Clock = std::chrono::steady_clock;
using Kills = Sending;

/// A program in a process of its own, whose lines are read as they come.
class Process {
public:
    explicit Process(const std::string& commandLine)
    {
        const std::string command = fmt::format("echo $$; exec {}", commandLine);
        output = popen(command.c_str(), "r");
        if (!output || std::fscanf(output, "%d\n", &id) != 1)
            ADD_FAILURE() << "cannot start " << command;
    }

    /// A program of the tests, next to this one, with the settings and the data folder.
    Process(const char* program, const std::filesystem::path& folder, const std::string& arguments = "",
            const std::string& environment = "")
        : Process(
              fmt::format("env {} '{}' '{}/settings.json' '{}' {}", environment,
                          std::filesystem::read_symlink("/proc/self/exe").replace_filename(program).string(),
                          folder.string(), folder.string(), arguments))
    {
    }

    ~Process()
    {
        if (output)
            pclose(output);
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// None once the process has ended.
    std::optional<std::string> ReadLine()
    {
        char line[128];
        if (!output || !std::fgets(line, sizeof(line), output))
            return std::nullopt;
        return std::string(line, std::strcspn(line, "\n"));
    }

    void Kill() const { kill(id, SIGKILL); }

    /// Waits for the end, and gives the exit status.
    int Wait()
    {
        const int status = pclose(std::exchange(output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    FILE* output = nullptr;
    int id = 0;
};

/// "SESSION NUMBER", as the sender prints a message that it has queued.
struct Queued {
    std::string session;
    int number = 0;
    Clock::time_point seen;
};

std::optional<Queued> QueuedIn(const std::string& line)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return std::nullopt;
    return Queued{line.substr(0, blank), std::stoi(line.substr(blank + 1)), Clock::now()};
}

/// What one life of a player queued, up to the second before it was killed.
struct Life {
    std::vector<Queued> queued;
    Clock::time_point killed;

    std::vector<Queued> OlderThanASecond() const
    {
        std::vector<Queued> older;
        for (const Queued& message : queued)
            if (message.seen <= killed - std::chrono::seconds(1))
                older.push_back(message);
        return older;
    }
};

/// Plays from the first message on for so long, and is killed.
Life PlayAndDie(const std::filesystem::path& folder, std::uint64_t seed, Clock::duration lifetime)
{
    Process player("journal-sender", folder, fmt::format("play {}", seed));
    Life life;
    std::thread killer;
    while (const auto line = player.ReadLine()) {
        if (const auto queued = QueuedIn(*line))
            life.queued.push_back(*queued);
        if (!killer.joinable())
            killer = std::thread([&] {
                std::this_thread::sleep_for(lifetime);
                life.killed = Clock::now();
                player.Kill();
            });
    }
    if (killer.joinable())
        killer.join();
    return life;
}

void Deliver(const std::filesystem::path& folder)
{
    Process deliverer("journal-sender", folder, "deliver");
    EXPECT_EQ(deliverer.Wait(), 0) << "what is left in " << folder << " was delivered";
}

std::string RangesOf(const std::vector<localserver::StoredBatch>& batches, const std::string& session)
{
    std::string ranges;
    for (const auto& batch : batches)
        if (batch.sessionId == session)
            ranges += fmt::format(" {}-{}", batch.firstNumber, batch.lastNumber);
    return ranges;
}

/// Fails for a gap, an overlap or a wrong order in the batches of a session, and gives how many of its
/// messages have arrived.
Counts CheckedArrivals(const localserver::LocalServer& server)
{
    Counts arrived;
    const auto batches = server.Batches();
    for (const auto& batch : batches) {
        EXPECT_EQ(batch.firstNumber, arrived[batch.sessionId])
            << "a gap, an overlap, or out of order in " << batch.sessionId << ", which arrived as"
            << RangesOf(batches, batch.sessionId);
        arrived[batch.sessionId] = batch.lastNumber + 1;
    }
    return arrived;
}

std::filesystem::path FolderOfPlayer(const AppPhone& phone, localserver::LocalServer& server, int player)
{
    const auto folder = phone.DataFolder() / fmt::format("player-{}", player);
    Files::Replace(folder / "settings.json", server.AppSettings().dump());
    return folder;
}

/// Runs the sender until its first report and so much longer, kills it, and takes in what it reported as
/// saved.
void RunAndKill(const std::filesystem::path& folder, std::chrono::microseconds lifetime, Counts& saved)
{
    Process sender("endless-sender", folder);
    const auto takeReport = [&] {
        const auto report = sender.ReadLine();
        const auto counted = report ? QueuedIn(*report) : std::nullopt;
        if (counted)
            saved[counted->session] = counted->number;
        return counted.has_value();
    };
    ASSERT_TRUE(takeReport());
    std::this_thread::sleep_for(lifetime);
    sender.Kill();
    while (takeReport()) {
    }
}

TEST_F(Kills, EveryBatchWhoseSaveHadFinishedArrivesInOrder)
{
    phone.Quit();
    Files::Replace(phone.DataFolder() / "settings.json", server.AppSettings().dump());
    server.InjectRandomly(BatchPath, {Fault::Answer(503), Fault::DropAfter()}, 0.2, 7);
    RandomStream chance(9);
    Counts saved;
    for (int life = 0; life < 15; ++life)
        RunAndKill(phone.DataFolder(), std::chrono::microseconds(chance.Integer(0, 60'000)), saved);
    ASSERT_EQ(saved.size(), 15U);

    server.ClearFaults();
    Restart();
    phone.Messages();

    const Counts arrived = CheckedArrivals(server);
    for (const auto& [session, count] : saved)
        EXPECT_GE(arrived.at(session), count);
}

/// Ten players on ten data folders at once, each killed five times, while a fifth of the posts fail.
TEST_F(Kills, EveryMessageQueuedASecondBeforeAKillArrivesOnceAndInOrder)
{
    constexpr int Players = 10;
    constexpr int LivesEach = 5;
    phone.Quit();
    server.InjectRandomly(BatchPath, {Fault::Answer(503), Fault::DropAfter()}, 0.2, 11);

    std::vector<std::vector<Life>> lives(Players);
    std::vector<std::thread> players;
    for (int player = 0; player < Players; ++player)
        players.emplace_back([&, player, folder = FolderOfPlayer(phone, server, player)] {
            RandomStream chance(player + 1);
            for (int life = 0; life < LivesEach; ++life) {
                const auto lifetime = std::chrono::milliseconds(chance.Integer(1500, 4000));
                lives[player].push_back(PlayAndDie(folder, player * LivesEach + life + 1, lifetime));
            }
        });
    for (auto& player : players)
        player.join();

    server.ClearFaults();
    std::vector<std::thread> deliverers;
    for (int player = 0; player < Players; ++player)
        deliverers.emplace_back(Deliver, FolderOfPlayer(phone, server, player));
    for (auto& deliverer : deliverers)
        deliverer.join();

    const Counts arrived = CheckedArrivals(server);
    int checked = 0;
    for (const auto& player : lives)
        for (const Life& life : player)
            for (const Queued& message : life.OlderThanASecond()) {
                ASSERT_TRUE(arrived.contains(message.session));
                EXPECT_LT(message.number, arrived.at(message.session)) << message.session;
                ++checked;
            }
    EXPECT_GT(checked, Players * LivesEach * 10);
}

TEST_F(Kills, WhatWasQueuedBeforeGoingToTheBackgroundSurvivesAKillAtThatMoment)
{
    phone.Quit();
    const auto folder = FolderOfPlayer(phone, server, 0);
    std::optional<Queued> last;
    {
        Process player("journal-sender", folder, "background");
        last = QueuedIn(player.ReadLine().value_or(""));
        ASSERT_EQ(player.ReadLine(), "background");
        EXPECT_EQ(player.Wait(), -1) << "killed by itself";
    }
    Deliver(folder);

    ASSERT_TRUE(last);
    EXPECT_EQ(CheckedArrivals(server)[last->session], last->number + 1);
}

/// Destroys every window on the display, as a program that closes other programs' windows does.
constexpr const char* WindowDestroyer = R"(python3 -c '
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x.XOpenDisplay(sys.argv[1].encode()))
root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
children = ctypes.POINTER(ctypes.c_ulong)()
x.XQueryTree(display, ctypes.c_ulong(x.XDefaultRootWindow(display)), ctypes.byref(root), ctypes.byref(parent),
             ctypes.byref(children), ctypes.byref(count))
for index in range(count.value):
    x.XDestroyWindow(display, ctypes.c_ulong(children[index]))
x.XSync(display, 0)
' :{})";

TEST_F(Kills, AWindowThatLosesItsDisplaySavesAsAQuitDoes)
{
    struct Case {
        const char* loss;
        int exitStatus;
    };
    const Case cases[] = {{"the display ends", EXIT_FAILURE},
                          {"another program destroys the window", EXIT_SUCCESS}};
    phone.Quit();
    for (const Case& loss : cases) {
        SCOPED_TRACE(loss.loss);
        const auto folder = FolderOfPlayer(phone, server, loss.exitStatus);
        Process display("Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x800x24");
        const auto number = display.ReadLine();
        ASSERT_TRUE(number) << "Xvfb, from the package xvfb, gives a display";

        std::optional<Queued> last;
        {
            const auto environment = fmt::format("DISPLAY=:{} SDL_VIDEODRIVER=x11", *number);
            Process player("journal-sender", folder, "window", environment);
            last = QueuedIn(player.ReadLine().value_or(""));
            ASSERT_EQ(player.ReadLine(), "window");
            if (loss.exitStatus == EXIT_FAILURE)
                display.Kill();
            else
                Process(fmt::format(WindowDestroyer, *number)).Wait();
            EXPECT_EQ(player.Wait(), loss.exitStatus);
        }
        display.Kill();
        EXPECT_THAT(Files::Read(folder / "savegame.xml").bytes, testing::HasSubstr("<musicEnabled>false<"));
        Deliver(folder);

        ASSERT_TRUE(last);
        EXPECT_GE(CheckedArrivals(server)[last->session], last->number + 2) << "with the shutdown message";
    }
    EXPECT_EQ(server.Messages("GameEvent_Shutdown").size(), 2U);
}

} // namespace
} // namespace zelmo
