/*
 * Looks a path up in two folders of the installation and reads the file whole.
 */
#include "engine/platform/Resources.h"

#include <fstream>
#include <sstream>

namespace zelmo {
namespace {

const std::filesystem::path& InstallFolder()
{
    // Does not depend on the working directory: a program at /app/bin/game gives /app.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

} // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path)
{
    // When both folders hold the path, "resources" wins.
    for (const char* root : {"resources", "generated"}) {
        auto candidate = InstallFolder() / root / path;
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(candidate, unreadable))
            return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path)
{
    const auto file = Find(path);
    if (!file)
        return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    // An empty file gives an empty string, not nullopt.
    content << stream.rdbuf();
    return std::move(content).str();
}

} // namespace zelmo
