/*
 * Collects tasks under a lock and runs them in batches.
 */
#include "engine/base/MainQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace sonarin::mainQueue {
namespace {

std::mutex mutex;
std::vector<std::function<void()>> tasks;

std::vector<std::function<void()>> takeTasks()
{
    const std::lock_guard lock(mutex);
    return std::exchange(tasks, {});
}

} // namespace

void post(std::function<void()> task)
{
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
}

bool drain()
{
    // The tasks run without the lock, so one of them may post; what it posts waits for the next
    // drain.
    const auto taken = takeTasks();
    for (const auto& task : taken)
        task();
    return !taken.empty();
}

} // namespace sonarin::mainQueue
