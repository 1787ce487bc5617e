#pragma once

#include "server/tasks/FileIndex.h"
#include "server/tasks/TaskExecutor.h"

namespace zelmo::Tasks {

class DownloadTask;

/// Keeps copies of versioned text files in the data folder, listed in its "index.txt". No screen uses it yet.
class DownloadManager final : public Tracked {
public:
    static constexpr int MAX_RETRIES = 3;

    /// A check has finished, whether or not every download worked.
    Event<> Listeners;

    static DownloadManager& Instance();

    /// Fetches the remote index, then each file that is new or has a higher version. Does nothing while an
    /// earlier check is running.
    void CheckVersion(const std::string& remoteUrl);

private:
    DownloadManager();

    void AddDownload(std::shared_ptr<DownloadTask> task);
    void OnTaskComplete(ITask* task);
    void DownloadChangedFiles(const FileIndex& remoteList);
    void StoreFile(const FileEntry& entry, const std::string& content);
    void FinishCheck();

    FileIndex localList;
    std::string remoteIndexUrlRoot;
    TaskExecutor taskExecutor;
    bool checking = false;
};

} // namespace zelmo::Tasks
