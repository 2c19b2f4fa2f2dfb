#pragma once

#include "engine/net/Request.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sonarin::net {

/// The thread that carries out every transfer, all at the same time. Its destruction fails those that are left, without
/// a word.
class Worker {
public:
    explicit Worker(Options options);

    /// Any thread may add.
    void add(Transfer transfer);

private:
    /// A multi handle whose cleanup leaves the process's signal handlers alone, even with no transfer ever added.
    static CURLM* quietMulti();

    void run(const std::stop_token& stopping);
    void beginAdded();
    void begin(std::unique_ptr<Request> request);
    /// Follows a redirection, or else ends the transfer.
    void endFinished();
    void endCancelled();
    /// Out of the multi handle, and of `running_`.
    std::unique_ptr<Request> take(CURL* handle);

    Options options_;
    Handle<CURLM, curl_multi_cleanup> multi_{quietMulti()};
    std::mutex mutex_;
    /// Guarded by `mutex_`, with when each came, from which its deadline counts.
    std::vector<std::pair<Transfer, std::chrono::steady_clock::time_point>> added_;
    std::map<CURL*, std::unique_ptr<Request>> running_;
    std::jthread thread_;
};

} // namespace sonarin::net
