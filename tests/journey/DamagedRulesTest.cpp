#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "support/Shell.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace zelmo {
namespace {

namespace fs = std::filesystem;

/// The combined app, started as a person starts it, with one of its rules files damaged. The damaged copy is
/// mounted over the installed file in a mount namespace of the app's own, so the installation stays whole.
TEST(DamagedRules, AreReportedInAMessageBoxAndTheAppDoesNotStart)
{
    if (!HasMountNamespaces())
        GTEST_SKIP() << "This system gives no user a mount namespace of its own.";
    struct Row {
        std::string path;
        std::string damaged;
        std::string reason;
    };
    const Row rows[] = {
        {"levels/restaurant/rules.json", R"({"scores": {}})",
         "scores.Happy is missing: it must be an object"},
        {"levels/defence/rules.json", "{\"imp\": ", "it is not JSON"},
    };
    const fs::path app = fs::read_symlink("/proc/self/exe").replace_filename("zelmo");
    for (const auto& [path, damaged, reason] : rows) {
        const TemporaryFolder temporary;
        const fs::path copy = temporary.Path() / "rules.json";
        ASSERT_TRUE(Files::Replace(copy, damaged));
        // Nobody is there to press the message box's button.
        const std::string start =
            fmt::format("mount --bind {} {} && exec timeout 60 env -u DISPLAY "
                        "-u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen {}",
                        Quoted(copy), Quoted(Resources::Find(path).value()), Quoted(app));

        const ShellOutcome run = RunShell("unshare --user --map-root-user --mount sh -c " + Quoted(start));

        EXPECT_EQ(run.status, EXIT_FAILURE) << path;
        EXPECT_THAT(run.output,
                    testing::HasSubstr(fmt::format("The rules file {} is refused: {}", path, reason)));
        EXPECT_THAT(run.output, testing::HasSubstr(fmt::format(
                                    "Zelmo: The rules file {} is damaged, so the app cannot start.", path)));
    }
}

} // namespace
} // namespace zelmo
