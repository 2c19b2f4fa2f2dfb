#include "engine/base/Worker.h"

#include "engine/base/Log.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace sonarin::worker {
namespace {

/// The cores that the process may run on, which the standard library does not count on every C library.
unsigned usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return std::thread::hardware_concurrency();
    return static_cast<unsigned>(CPU_COUNT(&cores));
}

/// Tasks and the threads that take them, up to a number; those of a pool share its lock.
struct Lane {
    explicit Lane(unsigned mostThreads) : mostThreads(mostThreads) {}

    const unsigned mostThreads;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks; ///< Only while there is a thread to take them.
    std::vector<std::thread> threads;
};

class Pool {
public:
    ~Pool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        for (Lane* lane : {&short_, &long_}) {
            lane->wake.notify_all();
            for (auto& thread : lane->threads)
                thread.join();
        }
    }

    void postShort(std::function<void()> task) { post(short_, std::move(task)); }
    void postLong(std::function<void()> task) { post(long_, std::move(task)); }

    void waitUntilIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void post(Lane& lane, std::function<void()> task)
    {
        std::unique_lock lock(mutex_);
        if (lane.threads.size() < lane.mostThreads) {
            try {
                lane.threads.emplace_back(&Pool::work, this, std::ref(lane));
                failing_ = false;
            } catch (const std::system_error& error) {
                if (!std::exchange(failing_, true)) {
                    lock.unlock();
                    log::error("Cannot start a worker: {}", error.what());
                    lock.lock();
                }
            }
        }
        if (lane.threads.empty()) {
            lock.unlock();
            task();
            return;
        }
        lane.tasks.push_back(std::move(task));
        ++unfinished_;
        lane.wake.notify_one();
    }

    void work(Lane& lane)
    {
        std::unique_lock lock(mutex_);
        while (true) {
            lane.wake.wait(lock, [&] { return stopping_ || !lane.tasks.empty(); });
            if (stopping_)
                return;
            const auto task = std::move(lane.tasks.front());
            lane.tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
            if (--unfinished_ == 0)
                idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    int unfinished_ = 0; ///< Of both lanes; guarded by `mutex_`, as are the lanes and `stopping_`.
    bool stopping_ = false;
    bool failing_ = false; ///< Since a thread last started, so that a failure is logged once.
    Lane short_{std::clamp(usableCores() / 2, 1u, 4u)};
    Lane long_{1};
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void post(std::function<void()> task)
{
    pool().postShort(std::move(task));
}

void postLong(std::function<void()> task)
{
    pool().postLong(std::move(task));
}

void waitUntilIdle()
{
    pool().waitUntilIdle();
}

} // namespace sonarin::worker
