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
using Kills = Sending;

/// Runs the sender until its first report and so much longer, kills it, and takes in what it reported as
/// saved.
void RunAndKill(const std::filesystem::path& folder, std::chrono::microseconds lifetime, Counts& saved)
{
    const auto sender = std::filesystem::read_symlink("/proc/self/exe").replace_filename("endless-sender");
    const std::string command =
        fmt::format("echo $$; exec '{0}' '{1}/settings.json' '{1}'", sender.string(), folder.string());
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    int process = 0;
    ASSERT_EQ(std::fscanf(output.get(), "%d", &process), 1);

    const auto takeReport = [&] {
        char session[64];
        long count = 0;
        const bool whole = std::fscanf(output.get(), "%63s %ld", session, &count) == 2;
        if (whole)
            saved[session] = count;
        return whole;
    };
    ASSERT_TRUE(takeReport());
    std::this_thread::sleep_for(lifetime);
    kill(process, SIGKILL);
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

    Counts arrived;
    for (const auto& batch : server.Batches()) {
        EXPECT_EQ(batch.firstNumber, arrived[batch.sessionId]) << "a gap, or out of order";
        arrived[batch.sessionId] = batch.lastNumber + 1;
    }
    for (const auto& [session, count] : saved)
        EXPECT_GE(arrived[session], count);
}

} // namespace
} // namespace zelmo
