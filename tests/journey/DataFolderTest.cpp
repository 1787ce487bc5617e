#include "engine/platform/Files.h"
#include "localserver/LocalServer.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zelmo {
namespace {

namespace fs = std::filesystem;

/// The combined app, started as a person starts it, on a data folder that it cannot use. Where a spoilt
/// folder needs a file system mounted, as only root can, that is done in a mount namespace of the app's own.
class UnusableDataFolder : public testing::Test {
protected:
    struct Row {
        const char* spoil; ///< a shell command, in which "$0" is the data folder
        const char* reason;
    };

    void SetUp() override { ASSERT_TRUE(Files::Replace(settings, server.AppSettings().dump())); }

    void ExpectRefused(const Row& row, bool inOwnMounts)
    {
        const ShellOutcome run = StartOn(row.spoil, inOwnMounts);
        EXPECT_EQ(run.status, EXIT_FAILURE) << row.spoil;
        EXPECT_THAT(run.output,
                    testing::HasSubstr(fmt::format(
                        "Zelmo: Cannot use the folder {}: {}.\n\nThe game keeps its progress there.",
                        folder.string(), row.reason)))
            << row.spoil;
        fs::remove(folder);
    }

private:
    ShellOutcome StartOn(const std::string& spoil, bool inOwnMounts) const
    {
        const fs::path app = fs::read_symlink("/proc/self/exe").replace_filename("zelmo");
        // Nobody is there to press the message box's button.
        const std::string start = fmt::format("{}; exec timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY "
                                              "SDL_VIDEODRIVER=offscreen {} --settings {} "
                                              "--data-dir \"$0\"",
                                              spoil, Quoted(app), Quoted(settings));
        return RunShell(fmt::format("{}sh -c {} {}",
                                    inOwnMounts ? "unshare --user --map-root-user --mount " : "",
                                    Quoted(start), Quoted(folder)));
    }

    localserver::LocalServer server;
    TemporaryFolder temporary;
    const fs::path settings = temporary.Path() / "settings.json";
    const fs::path folder = temporary.Path() / "data";
};

TEST_F(UnusableDataFolder, ThatIsAFileIsReportedInAMessageBoxAndTheAppDoesNotStart)
{
    ExpectRefused({"touch \"$0\"", "Not a directory"}, false);
}

TEST_F(UnusableDataFolder, ThatIsReadOnlyOrFullIsReportedInAMessageBoxAndTheAppDoesNotStart)
{
    if (!HasMountNamespaces())
        GTEST_SKIP() << "This system gives no user a mount namespace of its own.";
    const Row rows[] = {
        {"mkdir \"$0\" && mount -t tmpfs -o ro tmpfs \"$0\"", "Read-only file system"},
        {"mkdir \"$0\" && mount -t tmpfs -o size=64k tmpfs \"$0\" && head -c 1M /dev/zero >\"$0/filler\"",
         "No space left on device"},
    };
    for (const Row& row : rows)
        ExpectRefused(row, true);
}

} // namespace
} // namespace zelmo
