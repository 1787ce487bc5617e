#pragma once

#include "engine/platform/Descriptor.h"
#include "engine/scene/Module.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelmo {

/// Keeps a data folder to one process, because two would overwrite each other's saved files. A later start
/// of the app hands its link to the holder through a named pipe, so that a token in it never reaches the
/// disk. The system lifts the lock however the process ends.
class DataFolderLock final : public Module<DataFolderLock> {
public:
    static constexpr auto PipeName = "incoming-links";
    /// A longer link is dropped with a warning. Reading holds no more than this at a time.
    static constexpr std::size_t LongestLink = 64 * 1024;
    /// Of the links that come at once, only the newest are taken.
    static constexpr std::size_t MostLinksAtOnce = 4;

    /// Locks the folder and clears away what a killed run left half written. Null while another holds it.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder);

    /// Tells the holder that the app was started again, with a link or an empty text. False if none listens.
    static bool HandOver(const std::filesystem::path& folder, std::string_view link);

    ~DataFolderLock();

    /// The newest `MostLinksAtOnce` of what has been handed over since the last call, oldest first. A call
    /// reads `LongestLink` bytes and a pipe's buffer more at most, so that a writer that never stops holds up
    /// no frame; the rest waits for the next call.
    std::vector<std::string> TakeHandedOver();

private:
    DataFolderLock(Descriptor lockedFolder, const std::filesystem::path& folder);
    void TakeLetter(char letter, std::vector<std::string>& links);
    void DropUnfinishedLine();

    Descriptor lockedFolder;
    std::filesystem::path pipePath;
    Descriptor pipe;
    std::string unfinishedLine;
    bool skipsToLineEnd = false; ///< the line grew too long, and the rest of it is dropped as it comes
    bool toldOfFlood = false;    ///< links that came at once have been dropped, which is told once a run
};

} // namespace zelmo
