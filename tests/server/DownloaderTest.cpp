/*
 * Checks which files the download manager fetches after comparing the server's index with the
 * local one, and which notices a task executor gives in each way of running. Check starts a
 * version check and waits for its finishing notice, so the files and the requests can be examined
 * as soon as it returns. The executor test replaces downloads with tasks whose outcome is fixed in
 * advance.
 */
#include "engine/platform/Files.h"
#include "server/AccountFixture.h"
#include "server/tasks/DownloadManager.h"

namespace zelmo::Tasks {
namespace {

using namespace testing;

class Downloader : public AccountFixture {
protected:
    void Publish(const std::string& name, const std::string& content)
    {
        // Always keeps the answer in place, so repeated attempts at the same file get the same
        // content.
        server.Inject("/data/" + name, Fault::Answer(200, content), LocalServer::Always);
    }

    void Check()
    {
        const int& finished = Count(DownloadManager::Instance().Listeners);
        DownloadManager::Instance().CheckVersion(server.Address() + "/data/index.txt");
        ASSERT_TRUE(phone.Until([&] { return finished > 0; }));
        // A few further steps give a second finishing notice the chance to appear, which the count
        // of 1 rules out.
        phone.Step(5);
        EXPECT_EQ(finished, 1);
    }
};

// The local index decides, not the disk: same.txt is never written here, yet it is not fetched.
// Versions compare as decimal numbers, so 1.10 is older than 1.9. Padding, mixed line ends and a
// line without a version must all be coped with.
TEST_F(Downloader, FetchesWhatIsNewerOrMissingAndKeepsWhatFails)
{
    ASSERT_TRUE(Files::Replace("index.txt", "a.txt|1.5|x\nolder.txt|1.9|x\nsame.txt|3|x\ngone.txt|1|x\n"));
    ASSERT_TRUE(Files::Replace("gone.txt", "old"));
    // Three dropped connections still leave a fourth attempt, which succeeds; gone.txt uses up all
    // four and keeps its old content.
    server.Inject("/data/a.txt", Fault::DropBefore(), 3);
    Publish("index.txt", " a.txt | 2 |\r\n\r\nolder.txt|1.10\rsame.txt|3\ngone.txt|2\nnonsense\n"
                         "deep/b.txt|0|" +
                             server.Address() + "/data/elsewhere");
    Publish("a.txt", "A");
    Publish("elsewhere", "B");

    Check();

    EXPECT_EQ(Files::Read("a.txt").bytes + Files::Read("deep/b.txt").bytes + Files::Read("gone.txt").bytes,
              "ABold");
    // gone.txt keeps version 1, so the next check still sees 2 as newer and tries again. A new
    // entry records the local path of its file.
    EXPECT_EQ(Files::Read("index.txt").bytes,
              "a.txt|2|x\nolder.txt|1.9|x\nsame.txt|3|x\ngone.txt|1|x\ndeep/b.txt|0|" +
                  Files::PathOf("deep/b.txt").string() + "\n");
    EXPECT_EQ(server.Requests("gone.txt").size(), 4U);
    EXPECT_THAT(server.Requests("older.txt"), IsEmpty());
    EXPECT_THAT(server.Requests("same.txt"), IsEmpty());
}

TEST_F(Downloader, FetchesNothingOutsideTheDataFolderOrInPlaceOfTheAppsFiles)
{
    // Version 9 with no local entry would make each of these due for download, so only its name
    // can stop it. User saves are covered as well, with the id in front of the file name.
    std::string index;
    for (const char* name :
         {"../out.txt", "a/../../out.txt", "/out.txt", "", "index.txt", "./index.txt", "savegame.xml",
          "7savegame.xml", "savebatches.sav", "savebatches.sav/x", "device-id"})
        index += fmt::format("{}|9|{}/bait\n", name, server.Address());
    Publish("index.txt", index);

    Check();

    EXPECT_THAT(server.Requests("/bait"), IsEmpty());
    EXPECT_EQ(Files::Read("index.txt").bytes, "");
}

/// Completes as soon as it is run.
struct InstantTask final : ITask {
    explicit InstantTask(bool succeeds) : succeeds(succeeds) {}

    void Reset() override {}
    bool Success() const override { return succeeds; }

    bool Run() override
    {
        // Raised from within Run, so a listener reads the outcome through Success before the
        // executor moves on.
        Listeners(this);
        return true;
    }

    bool succeeds;
};

using Executor = AccountFixture;

// The tasks succeed, fail and succeed. ExecuteYield never announces the end of the list, and
// ExecuteAsync does so only if no failure stopped it; the other two always do.
TEST_F(Executor, EachRunnerGivesItsOwnNotices)
{
    const struct {
        std::function<void(TaskExecutor&)> run;
        std::string whole; ///< "+" and "-" for a task's outcome, "." for the end of the list
        std::string stopped;
    } runners[] = {
        {&TaskExecutor::Execute, "+-+.", "+-."},
        {&TaskExecutor::ExecuteThread, "+-+.", "+-."},
        {[&](TaskExecutor& executor) { Finish(executor.ExecuteYield()); }, "+-+", "+-"},
        {&TaskExecutor::ExecuteAsync, "+-+.", "+-"},
    };
    for (const auto& runner : runners) {
        for (const bool stop : {false, true}) {
            // Lives outside the inner block because the listener writes to it by reference and it
            // is read after the executor has been destroyed.
            std::string notices;
            {
                TaskExecutor executor;
                for (const bool succeeds : {true, false, true})
                    executor.AddTask(std::make_shared<InstantTask>(succeeds));
                executor.StopOnTaskFailed = stop;
                executor.Listeners.Add(phone, [&](ITask* task) {
                    notices += !task ? '.' : task->Success() ? '+' : '-';
                });
                runner.run(executor);
            }
            EXPECT_EQ(notices, stop ? runner.stopped : runner.whole);
        }
    }
}

} // namespace
} // namespace zelmo::Tasks
