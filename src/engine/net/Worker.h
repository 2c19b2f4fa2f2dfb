#pragma once

#include "engine/net/Request.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace sonarin::net {

/// The thread that carries out every transfer, all at the same time. Its destruction fails those that are left.
class Worker {
public:
    explicit Worker(Options options);

    /// Any thread may add.
    void add(Transfer transfer);

private:
    void run(const std::stop_token& stopping);
    void beginAdded();
    void endFinished();
    void endCancelled();
    void end(CURL* handle, CURLcode result);

    Options options_;
    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::mutex mutex_;
    std::vector<Transfer> added_; ///< Guarded by `mutex_`.
    std::map<CURL*, std::unique_ptr<Request>> running_;
    std::jthread thread_;
};

} // namespace sonarin::net
