#include "engine/platform/Files.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/DataFolderLock.h"
#include "support/Phone.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <thread>

namespace zelmo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Files, ReplacesAFileForItsOwnerOnlyAndLeavesNothingElse)
{
    Phone phone;
    ASSERT_TRUE(Files::Replace("saves/game", "a longer first content"));
    ASSERT_TRUE(Files::Replace("saves/game", "new\0er"s));

    EXPECT_EQ(Files::Read("saves/game").bytes, "new\0er"s);
    EXPECT_EQ(fs::status(Files::PathOf("saves/game")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(Files::Replace("saves", "over a folder"));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(phone.DataFolder()), {}), 2);
}

TEST(Files, TellsAMissingFileFromAnUnreadableOne)
{
    Phone phone;
    ASSERT_TRUE(Files::Replace("folder/file", ""));

    EXPECT_TRUE(Files::Read("folder/file"));
    EXPECT_TRUE(Files::Read("absent").missing);
    EXPECT_TRUE(Files::Remove("absent"));
    const FileContent unreadable = Files::Read("folder");
    EXPECT_FALSE(unreadable || unreadable.missing);
    EXPECT_THAT(Files::MakeFolder("folder/file").error, testing::HasSubstr("folder/file: Not a directory"));
}

TEST(DataFolderLock, KeepsASecondStartOutAndTakesItsLink)
{
    Phone phone;
    const fs::path folder = phone.DataFolder();
    const std::string longLink = "zelmo://login?jwtToken=" + std::string(9000, 'a');
    auto first = DataFolderLock::Take(folder);
    ASSERT_TRUE(first);

    EXPECT_FALSE(DataFolderLock::Take(folder));
    EXPECT_TRUE(DataFolderLock::HandOver(folder, longLink));
    EXPECT_TRUE(DataFolderLock::HandOver(folder, ""));
    EXPECT_THAT(first->TakeHandedOver(), testing::ElementsAre(longLink, ""));
    EXPECT_THAT(first->TakeHandedOver(), testing::IsEmpty());

    first.reset();
    EXPECT_FALSE(DataFolderLock::HandOver(folder, longLink));
    EXPECT_TRUE(DataFolderLock::Take(folder));
}

TEST(DataFolderLock, DropsALinkThatIsTooLongAndKeepsUpWithAWriterThatNeverStops)
{
    Phone phone;
    const auto lock = DataFolderLock::Take(phone.DataFolder());
    const fs::path pipe = phone.DataFolder() / DataFolderLock::PipeName;
    std::vector<std::string> links;
    const auto takeAll = [&] {
        for (std::string& link : lock->TakeHandedOver())
            links.push_back(std::move(link));
    };

    const std::string longest(DataFolderLock::LongestLink, 'a');
    std::thread writer([&] { std::ofstream(pipe) << longest << "\n" << longest << "b\nzelmo://next\n"; });
    for (int call = 0; links.size() < 2 && call < 1'000'000; ++call)
        takeAll();
    writer.join();
    EXPECT_TRUE(links == std::vector<std::string>({longest, "zelmo://next"}));
    EXPECT_EQ(phone.log.Count("A link of more than 65536 bytes was handed over and dropped"), 1);

    // Each call takes a bounded share of what an endless writer sends, so that the frames go on.
    const std::string command = fmt::format("echo $$; exec cat /dev/zero > '{}'", pipe.string());
    std::unique_ptr<FILE, decltype(&pclose)> endless(popen(command.c_str(), "r"), pclose);
    int process = 0;
    ASSERT_EQ(std::fscanf(endless.get(), "%d", &process), 1);
    links.clear();
    for (int call = 0; call < 100; ++call)
        takeAll();
    kill(process, SIGKILL);
    endless.reset();
    // What it sent before it was killed is skipped, and its unfinished line ends with it.
    for (int call = 0; call < 3; ++call)
        takeAll();
    EXPECT_TRUE(links.empty());

    ASSERT_TRUE(DataFolderLock::HandOver(phone.DataFolder(), "zelmo://after"));
    EXPECT_THAT(lock->TakeHandedOver(), testing::ElementsAre("zelmo://after"));
}

TEST(DataFolderLock, TakesOnlyTheNewestOfAFloodOfShortLinks)
{
    Phone phone;
    const auto lock = DataFolderLock::Take(phone.DataFolder());
    const fs::path pipe = phone.DataFolder() / DataFolderLock::PipeName;
    std::thread writer([&] {
        std::ofstream flood(pipe);
        for (int line = 0; line < 20'000; ++line)
            flood << "zelmo://login\n";
        flood << "zelmo://last\n";
    });
    std::vector<std::string> newest;
    std::size_t mostAtOnce = 0;
    for (int call = 0; (newest.empty() || newest.back() != "zelmo://last") && call < 1'000'000; ++call) {
        std::vector<std::string> links = lock->TakeHandedOver();
        mostAtOnce = std::max(mostAtOnce, links.size());
        if (!links.empty())
            newest = std::move(links);
    }
    writer.join();
    EXPECT_EQ(mostAtOnce, DataFolderLock::MostLinksAtOnce);
    EXPECT_THAT(newest,
                testing::ElementsAre("zelmo://login", "zelmo://login", "zelmo://login", "zelmo://last"));
    EXPECT_EQ(phone.log.Count("More links were handed over at once"), 1);
}

TEST(DataFolderLock, ClearsAwayOnlyWhatAKilledRunLeftHalfWritten)
{
    Phone phone;
    for (const char* name : {"save.xml", "save.xml.unfinished-a1B2c3", "notes.unfinished-thoughts"})
        ASSERT_TRUE(Files::Replace(name, "content"));

    const auto lock = DataFolderLock::Take(phone.DataFolder());

    EXPECT_FALSE(Files::Exists("save.xml.unfinished-a1B2c3"));
    EXPECT_TRUE(Files::Exists("save.xml"));
    EXPECT_TRUE(Files::Exists("notes.unfinished-thoughts"));
}

TEST(BackgroundWriter, MakesOnlyTheNewestContentAndFinishesBeforeTheAppQuits)
{
    Phone phone;
    std::promise<void> gate;
    int made = 0;
    BackgroundWriter::Write("slow", [opened = gate.get_future().share()] {
        opened.wait();
        return "done"s;
    });
    for (const char* content : {"one", "two", "three"}) {
        BackgroundWriter::Write("save", [&made, content] {
            ++made;
            return std::string(content);
        });
    }
    BackgroundWriter::Write("dropped", "content");
    BackgroundWriter::Remove("dropped");
    gate.set_value();

    phone.Restart();

    EXPECT_EQ(Files::Read("save").bytes, "three");
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(Files::Exists("dropped"));
}

TEST(BackgroundWriter, ReportsAFailure)
{
    Phone phone;
    phone.log.ExpectError("file/below: Not a directory");
    BackgroundWriter::Write("file", "content");
    BackgroundWriter::Write("file/below", "content");
    BackgroundWriter::Drain();
}

} // namespace
} // namespace zelmo
