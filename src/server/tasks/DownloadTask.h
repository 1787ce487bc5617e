#pragma once

#include "server/tasks/FileIndex.h"
#include "server/tasks/ITask.h"

#include <optional>

namespace zelmo {
struct HttpResponse;
}

namespace zelmo::Tasks {

/// One GET of a text file, with retries. Main thread only; it must be owned by a shared pointer.
class DownloadTask final : public ITask,
                           public IRetriable,
                           public std::enable_shared_from_this<DownloadTask> {
public:
    const std::string Url;
    std::optional<FileEntry> Entry; ///< none for an index
    int MaxRetryCount = 0;          ///< negative for no limit
    int RetryDelay = 0;             ///< milliseconds for which the thread sleeps before a retry

    std::string Data;
    bool RequestSuccess = false;  ///< a reply or a failure came back
    bool ResponseSuccess = false; ///< it was a reply that holds the file

    explicit DownloadTask(std::string url) : Url(std::move(url)) {}
    explicit DownloadTask(const FileEntry& entry) : Url(entry.Url), Entry(entry) {}

    void Reset() override;
    bool Run() override;
    bool Success() const override { return RequestSuccess && ResponseSuccess; }

private:
    void MakeRequest();
    void TakeResponse(const HttpResponse& response);
    bool Retry();

    int retryCount = 0;
};

} // namespace zelmo::Tasks
