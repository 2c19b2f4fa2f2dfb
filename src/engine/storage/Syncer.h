#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace sonarin {

/// Puts files on disk on a few threads of its own while the caller goes on writing more, since a disk puts together
/// what it is given at once. Once a thread cannot be started it tries no more, and while it has no thread the caller
/// syncs each file as it adds it.
class Syncer {
public:
    Syncer() = default;

    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;

    /// The file, or the names in the folder, at `path`.
    void add(std::string path);

    /// Waits for all that has been added; true when each is on disk.
    [[nodiscard]] bool finish();

    /// Each of these at once; true when each is on disk.
    [[nodiscard]] static bool syncAll(const std::vector<std::string>& paths);

private:
    void work(const std::stop_token& stopping);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable done_;
    std::deque<std::string> waiting_; ///< Guarded by `mutex_`, as are the three below.
    int unfinished_ = 0;
    bool failed_ = false;
    bool cannotStart_ = false;
    std::vector<std::jthread> threads_; ///< Last, so that they end before the rest goes.
};

} // namespace sonarin
