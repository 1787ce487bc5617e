#include "engine/platform/JournalFile.h"
#include "engine/platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace zelmo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

std::string Framed(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        text += JournalFile::Framed(line);
    return text;
}

struct Journals : testing::Test {
    LogWatcher log;
    TemporaryFolder folder;
    const fs::path path = folder.Path() / "journal";
    const fs::path aside = folder.Path() / "journal.unreadable";

    std::vector<std::string> Reopened() const { return JournalFile(path).Leftover(); }
};

TEST_F(Journals, KeepsEachLineThatWasAddedAndCutsOffATornEnd)
{
    Files::Replace(path, Framed({"one", "two"}) + JournalFile::Framed("three").substr(0, 6));
    {
        JournalFile journal(path);
        EXPECT_THAT(journal.Leftover(), ElementsAre("one", "two"));
        journal.Append("four");
        EXPECT_EQ(journal.Count(), 3U);
        EXPECT_TRUE(journal.Flush());
        EXPECT_EQ(Files::Read(path).bytes, Framed({"one", "two", "four"}));
        journal.Append("five");
    }
    EXPECT_THAT(Reopened(), ElementsAre("one", "two", "four", "five"));
    EXPECT_FALSE(fs::exists(aside)) << "a torn last line is what a kill leaves";
}

TEST_F(Journals, CutsOffALastLineThatAKillTore)
{
    Files::Replace(path, JournalFile::Framed("only").substr(0, 9));
    EXPECT_THAT(Reopened(), IsEmpty());
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_EQ(Files::Read(path).bytes, "");
}

TEST_F(Journals, HandsItsLinesToTheSystemAtOnceWhenAsked)
{
    JournalFile journal(path);
    journal.Append("one");
    journal.Append("two");
    journal.WriteNow();
    EXPECT_EQ(Files::Read(path).bytes, Framed({"one", "two"}));
}

TEST_F(Journals, DropsTheLinesBeforeANumberAndCountsOnFromThere)
{
    JournalFile journal(path);
    for (const char* line : {"a", "b", "c", "d"})
        journal.Append(line);
    journal.DropBefore(3);
    journal.Append("e");
    journal.DropBefore(1);
    EXPECT_TRUE(journal.Flush());

    EXPECT_EQ(Files::Read(path).bytes, Framed({"d", "e"}));
    EXPECT_EQ(journal.Count(), 5U);
}

/// The numbers of the whole lines in the file, which the test below writes as numbers.
std::vector<int> NumbersOnDisk(const fs::path& path)
{
    const std::string bytes = Files::Read(path).bytes;
    std::vector<int> numbers;
    for (std::size_t begin = 0, end; (end = bytes.find('\n', begin)) != std::string::npos; begin = end + 1)
        numbers.push_back(std::stoi(bytes.substr(begin + 9, end - begin - 9)));
    return numbers;
}

/// A kill can come at any moment, so the file must never lack a line between two that it holds.
TEST_F(Journals, HoldsNoGapWhileItIsRewrittenAndWrittenAtOnce)
{
    constexpr int Lines = 20'000;
    constexpr int Behind = 2'000;
    JournalFile journal(path);
    std::atomic<bool> done = false;
    std::thread dropper([&] {
        while (!done)
            journal.DropBefore(journal.Count() > Behind ? journal.Count() - Behind : 0);
    });
    int gaps = 0;
    std::thread watcher([&] {
        while (!done) {
            const std::vector<int> numbers = NumbersOnDisk(path);
            for (std::size_t index = 1; index < numbers.size(); ++index)
                gaps += numbers[index] != numbers[index - 1] + 1;
        }
    });
    for (int line = 0; line < Lines; ++line) {
        journal.Append(std::to_string(line));
        if (line % 5 == 0)
            journal.WriteNow();
    }
    EXPECT_TRUE(journal.Flush());
    done = true;
    dropper.join();
    watcher.join();

    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(NumbersOnDisk(path).back(), Lines - 1);
}

TEST_F(Journals, PutsAsideWhatItCannotReadAndDeletesNothing)
{
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> leftover;
    };
    const Case cases[] = {
        {"damaged in the middle", Framed({"one"}) + "0badf00d two\n" + Framed({"three"}), {"one"}},
        {"no journal at all", "<html>\n" + Framed({"one"}), {}},
    };
    log.ExpectError("could not be read");
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        fs::remove(aside);
        Files::Replace(path, damaged.content);
        const int reportsBefore = log.Count("could not be read");

        EXPECT_EQ(Reopened(), damaged.leftover);
        EXPECT_EQ(Files::Read(aside).bytes, damaged.content);
        EXPECT_EQ(log.Count("could not be read") - reportsBefore, 1);
        EXPECT_EQ(Files::Read(path).bytes, Framed({}) + (damaged.leftover.empty() ? "" : Framed({"one"})))
            << "the whole lines are written anew";
    }

    fs::remove(path);
    fs::create_directories(path / "inside");
    {
        JournalFile journal(path);
        journal.Append("new");
    }
    EXPECT_TRUE(fs::is_directory(folder.Path() / "journal.unreadable-2" / "inside"));
    EXPECT_THAT(Reopened(), ElementsAre("new"));
}

TEST_F(Journals, WritesWhatAFullDiskRefusedOnceThereIsRoom)
{
    JournalFile journal(path);
    journal.Append("small");
    ASSERT_TRUE(journal.Flush());
    {
        const FileSizeLimit full(64);
        log.ExpectError("File too large");
        journal.Append(std::string(100, 'x'));
        EXPECT_FALSE(journal.Flush());
        EXPECT_TRUE(journal.Failing());
        EXPECT_EQ(Files::Read(path).bytes, Framed({"small"})) << "no half line is left";
    }
    journal.Append("after");
    EXPECT_TRUE(journal.Flush());
    EXPECT_FALSE(journal.Failing());
    EXPECT_THAT(Reopened(), ElementsAre("small", std::string(100, 'x'), "after"));
}

} // namespace
} // namespace zelmo
