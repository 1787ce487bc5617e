/*
 * One thread runs the jobs while other threads add to them or wait. The mutex guards the list and
 * both flags, and the one condition `changed` reports new work, finished work and closing alike,
 * hence the `notify_all` calls.
 */
#include "engine/platform/backend/WorkQueue.h"

namespace zelmo {

WorkQueue::WorkQueue() : thread([this] { Run(); }) {}

WorkQueue::~WorkQueue()
{
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    thread.join();
}

void WorkQueue::Add(std::string subject, std::function<void()> work)
{
    const std::lock_guard lock(mutex);
    // A job that is already running has left the list, so it is not replaced and the new one
    // follows it.
    std::erase_if(jobs, [&](const Job& job) { return job.subject == subject; });
    jobs.push_back({std::move(subject), std::move(work)});
    changed.notify_all();
}

void WorkQueue::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return IsIdle(); });
}

bool WorkQueue::WaitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [this] { return IsIdle(); });
}

void WorkQueue::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return closing || !jobs.empty(); });
        // Closing ends the loop only once the list is empty.
        if (jobs.empty())
            return;
        std::function<void()> work = std::move(jobs.front().work);
        jobs.pop_front();
        working = true;

        // Unlocked, so that the work may itself call `Add`. Its captures are also released here,
        // before the queue can count as idle.
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();

        working = false;
        changed.notify_all();
    }
}

} // namespace zelmo
