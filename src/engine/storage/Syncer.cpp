/*
 * Takes paths into a queue from which worker threads sync them outside the lock, while finish()
 * waits for the count of unfinished files to reach zero. One mutex guards the queue, the count and
 * the flags. A failure stays recorded, so every later finish() of the same object returns false.
 */
#include "engine/storage/Syncer.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <system_error>
#include <utility>

namespace sonarin {
namespace {

/// More threads than this give the disk no more to put together.
constexpr std::size_t mostThreads = 8;

} // namespace

void Syncer::add(std::string path)
{
    std::unique_lock lock(mutex_);
    // Files being synced count as unfinished too, so a second file gets a second thread only if
    // the first is not yet done.
    if (!cannotStart_ && threads_.size() < mostThreads && static_cast<std::size_t>(unfinished_) >= threads_.size()) {
        try {
            threads_.emplace_back([this](const std::stop_token& stopping) { work(stopping); });
        } catch (const std::system_error& error) {
            cannotStart_ = true;
            lock.unlock();
            log::error("Cannot start a thread to sync files: {}", error.what());
            lock.lock();
        }
    }
    if (threads_.empty()) {
        lock.unlock();
        const bool synced = files::sync(path);
        lock.lock();
        failed_ = failed_ || !synced;
        return;
    }
    waiting_.push_back(std::move(path));
    ++unfinished_;
    wake_.notify_one();
}

bool Syncer::syncAll(const std::vector<std::string>& paths)
{
    Syncer syncer;
    for (const std::string& path : paths)
        syncer.add(path);
    return syncer.finish();
}

bool Syncer::finish()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    return !failed_;
}

void Syncer::work(const std::stop_token& stopping)
{
    std::unique_lock lock(mutex_);
    // A stop request ends the loop only once the queue is empty, so files still waiting are synced
    // before the threads end.
    while (wake_.wait(lock, stopping, [this] { return !waiting_.empty(); })) {
        const std::string path = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        const bool synced = files::sync(path);
        lock.lock();
        failed_ = failed_ || !synced;
        if (--unfinished_ == 0)
            done_.notify_all();
    }
}

} // namespace sonarin
