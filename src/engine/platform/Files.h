#pragma once

#include "engine/scene/Module.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zelmo {

/// Whether a change to a file worked.
struct FileResult {
    std::string error{}; ///< names the file and the reason; empty on success

    explicit operator bool() const { return error.empty(); }
};

/// What reading a file gave. A file that is there but unreadable is not `missing`: do not write over it.
struct FileContent {
    std::string bytes{};
    std::string error{}; ///< names the file and the reason; empty on success
    bool missing = false;

    explicit operator bool() const { return error.empty(); }
};

/// The app's files. A relative path is taken from the data folder. With an absolute path the functions need
/// no running engine and may be called from any thread.
class Files final : public Module<Files> {
public:
    /// The longest name of a file that `Replace` can write, in bytes. The file systems take 255, and while it
    /// writes, `Replace` adds a mark to the name.
    static constexpr std::size_t LongestName = 255 - 18;

    explicit Files(const std::filesystem::path& folder);

    /// The folder of that name under `$XDG_DATA_HOME`.
    static std::filesystem::path DefaultDataFolder(std::string_view appName);

    static const std::filesystem::path& DataFolder();
    static std::filesystem::path PathOf(const std::filesystem::path& file);

    static bool Exists(const std::filesystem::path& file);
    static FileContent Read(const std::filesystem::path& file);

    /// Writes the file, readable by its owner only, and makes the folders it needs. Whatever happens, the
    /// file holds either all of its old content or all of the new.
    static FileResult Replace(const std::filesystem::path& file, std::string_view bytes);

    static FileResult Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    /// Removing a file that is not there succeeds.
    static FileResult Remove(const std::filesystem::path& file);

    /// Removes the temporary files that a kill during `Replace` left directly in the folder. Nobody may be
    /// writing there.
    static void RemoveUnfinished(const std::filesystem::path& folder);

    /// Makes the folder and those above it, for their owner only, and checks that it can be written to and
    /// that its disk is not full.
    static FileResult MakeFolder(const std::filesystem::path& folder);

private:
    std::filesystem::path dataFolder;
};

} // namespace zelmo
