#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zelmo {

/// A thread that does jobs in order. Of the waiting jobs for one subject only the newest is done.
class WorkQueue {
public:
    WorkQueue();

    /// Does the jobs that are left.
    ~WorkQueue();

    void Add(std::string subject, std::function<void()> work);

    void WaitUntilIdle();

    /// Returns false when jobs are still left after `limit`.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Job {
        std::string subject;
        std::function<void()> work;
    };

    void Run();
    bool IsIdle() const { return jobs.empty() && !working; }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    bool working = false;
    bool closing = false;
    std::thread thread;
};

} // namespace zelmo
