#include "engine/base/Worker.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace sonarin::worker {
namespace {

class Pool {
public:
    ~Pool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
    }

    void post(std::function<void()> task)
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++unfinished_;
        if (threads_.size() < maxThreads_)
            threads_.emplace_back(&Pool::work, this);
        wake_.notify_one();
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_)
                return;
            const auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            if (--unfinished_ == 0)
                idle_.notify_all();
        }
    }

    const unsigned maxThreads_ = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    int unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void post(std::function<void()> task)
{
    pool().post(std::move(task));
}

void waitUntilIdle()
{
    pool().waitUntilIdle();
}

} // namespace sonarin::worker
