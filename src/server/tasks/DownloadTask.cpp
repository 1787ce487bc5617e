/*
 * Fetches one address and repeats the request until it succeeds or the retries run out. Listeners
 * hear only of that final outcome.
 */
#include "server/tasks/DownloadTask.h"

#include "engine/net/Http.h"

#include <thread>

namespace zelmo::Tasks {

void DownloadTask::Reset()
{
    RequestSuccess = false;
    ResponseSuccess = false;
    retryCount = 0;
}

bool DownloadTask::Run()
{
    MakeRequest();
    return true;
}

void DownloadTask::MakeRequest()
{
    // The bound shared pointer keeps the task alive until its response arrives.
    Http::Send({.url = Url}, std::bind_front(&DownloadTask::TakeResponse, shared_from_this()));
}

void DownloadTask::TakeResponse(const HttpResponse& response)
{
    RequestSuccess = true;
    // The client follows no redirection, and the body of one is not the file.
    ResponseSuccess = response.Succeeded();
    if (response.Finished())
        Data = ResponseSuccess ? response.body : "";

    if (Success() || !Retry())
        Listeners(this);
}

bool DownloadTask::Retry()
{
    // With a maximum of 3, counts 0 to 2 allow a retry, which makes four requests in all.
    if (MaxRetryCount >= 0 && retryCount >= MaxRetryCount)
        return false;

    std::this_thread::sleep_for(std::chrono::milliseconds(RetryDelay));
    ++retryCount;
    MakeRequest();
    return true;
}

} // namespace zelmo::Tasks
