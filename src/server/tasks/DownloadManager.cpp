/*
 * Brings the data folder up to date with a remote index in two runs of one task executor.
 * `CheckVersion` loads the local index and queues the remote one; when that arrives,
 * `OnTaskComplete` queues the files that are new or newer. Each file that downloads is written and
 * noted in `localList`, and `FinishCheck` saves that list and tells the listeners.
 */
#include "server/tasks/DownloadManager.h"

#include "core/save/GameDataManager.h"
#include "core/services/Lookup.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scene.h"
#include "server/tasks/DownloadTask.h"

namespace zelmo::Tasks {
namespace {

constexpr auto IndexFile = "index.txt";
constexpr auto DeviceIdFile = "device-id";
constexpr auto QueueFileExtension = ".sav";

/// Whether a file or a folder of that name would take the place of something that the app keeps.
bool IsAppsOwn(const std::string& name)
{
    // The first step of the path decides, so "index.txt/a" is refused as well: its folder would
    // take the index's name.
    const std::string top = name.substr(0, name.find('/'));
    const auto* saves = Scene::Find<GameDataManager>(ServiceObjectName);
    // A user's own save file is the base name with the user id in front.
    const bool isSaveFile = saves && !saves->filename.empty() && top.ends_with(saves->filename);
    return isSaveFile || top == IndexFile || top == DeviceIdFile || top == DataFolderLock::PipeName ||
           top.ends_with(QueueFileExtension);
}

bool Write(const std::string& name, const std::string& content)
{
    const FileResult result = Files::Replace(name, content);
    if (!result)
        Log::Warning("DownloadManager:Write: {}", result.error);
    return static_cast<bool>(result);
}

} // namespace

DownloadManager::DownloadManager()
{
    taskExecutor.Listeners.Add(*this, &DownloadManager::OnTaskComplete);
}

DownloadManager& DownloadManager::Instance()
{
    static PerRun<std::shared_ptr<DownloadManager>> instance;
    if (!*instance)
        instance->reset(new DownloadManager);
    return **instance;
}

void DownloadManager::CheckVersion(const std::string& remoteUrl)
{
    if (std::exchange(checking, true))
        return;

    const std::size_t lastSlash = remoteUrl.rfind('/');
    const bool hasRoot = lastSlash != std::string::npos && lastSlash > 0;
    // The slash is kept, so names can be appended directly: "a/b/index.txt" gives "a/b/".
    remoteIndexUrlRoot = hasRoot ? remoteUrl.substr(0, lastSlash + 1) : "";

    const FileContent stored = Files::Read(IndexFile);
    if (stored.missing)
        Write(IndexFile, "");
    localList = FileIndex::Parse(stored.bytes, remoteIndexUrlRoot);

    taskExecutor.ClearTasks();
    AddDownload(std::make_shared<DownloadTask>(remoteUrl));
    taskExecutor.ExecuteAsync();
}

void DownloadManager::AddDownload(std::shared_ptr<DownloadTask> task)
{
    task->MaxRetryCount = MAX_RETRIES;
    taskExecutor.AddTask(std::move(task));
}

void DownloadManager::OnTaskComplete(ITask* task)
{
    const auto* download = static_cast<DownloadTask*>(task);
    // A null task stands for the end of the run, and a task without an entry is the index. If the
    // index failed, its `Data` is empty and parses to no entries.
    if (!download)
        FinishCheck();
    else if (!download->Entry)
        DownloadChangedFiles(FileIndex::Parse(download->Data, remoteIndexUrlRoot));
    else if (download->Success())
        StoreFile(*download->Entry, download->Data);
}

void DownloadManager::DownloadChangedFiles(const FileIndex& remoteList)
{
    taskExecutor.ClearTasks();
    for (const FileEntry& remote : remoteList.entries) {
        if (!remote.IsPlainRelativePath() || IsAppsOwn(remote.Name))
            continue;
        const FileEntry* local = localList.Find(remote.Name);
        if (!local || remote.IsNewerThan(*local))
            AddDownload(std::make_shared<DownloadTask>(remote));
    }
    taskExecutor.ExecuteAsync();
}

void DownloadManager::StoreFile(const FileEntry& entry, const std::string& content)
{
    // After a failed write the list keeps the old version, so the next check fetches the file
    // again.
    if (!Write(entry.Name, content))
        return;

    if (FileEntry* known = localList.Find(entry.Name))
        known->Version = entry.Version;
    else
        localList.entries.push_back({entry.Name, entry.Version, Files::PathOf(entry.Name).string()});
}

void DownloadManager::FinishCheck()
{
    // The index is saved and `checking` cleared before the listeners run, so a listener can start
    // another check, which reads the index anew.
    Write(IndexFile, localList.ToText());
    checking = false;
    Listeners();
}

} // namespace zelmo::Tasks
