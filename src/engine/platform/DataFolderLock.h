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

    /// Locks the folder and clears away what a killed run left half written. Null while another holds it.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder);

    /// Tells the holder that the app was started again, with a link or an empty text. False if none listens.
    static bool HandOver(const std::filesystem::path& folder, std::string_view link);

    ~DataFolderLock();

    /// What has been handed over since the last call, oldest first.
    std::vector<std::string> TakeHandedOver();

private:
    DataFolderLock(Descriptor lockedFolder, const std::filesystem::path& folder);

    Descriptor lockedFolder;
    std::filesystem::path pipePath;
    Descriptor pipe;
    std::string unfinishedLine;
};

} // namespace zelmo
