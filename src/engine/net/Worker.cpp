#include "engine/net/Worker.h"

#include <utility>

namespace sonarin::net {
namespace {

// The longest waits, in milliseconds. The short one is how soon a cancellation is noticed.
constexpr int busyWait = 100;
constexpr int idleWait = 60'000;

} // namespace

Worker::Worker(Options options)
    : options_(std::move(options)), thread_([this](const std::stop_token& stopping) { run(stopping); })
{
}

void Worker::add(Transfer transfer)
{
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
}

void Worker::run(const std::stop_token& stopping)
{
    const std::stop_callback wake(stopping, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stopping.stop_requested()) {
        beginAdded();
        endCancelled();
        int unfinished = 0;
        curl_multi_perform(multi_.get(), &unfinished);
        endFinished();
        curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? idleWait : busyWait, nullptr);
    }
    beginAdded();
    while (!running_.empty())
        end(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

void Worker::beginAdded()
{
    std::unique_lock lock(mutex_);
    auto transfers = std::exchange(added_, {});
    lock.unlock();

    for (Transfer& transfer : transfers) {
        auto request = std::make_unique<Request>(std::move(transfer), options_);
        CURL* handle = request->handle();
        if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK)
            running_.emplace(handle, std::move(request));
        else
            request->end(CURLE_FAILED_INIT);
    }
}

void Worker::endFinished()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining))
        end(message->easy_handle, message->data.result);
}

void Worker::endCancelled()
{
    for (auto next = running_.begin(); next != running_.end();) {
        const auto& [handle, request] = *next++;
        if (request->isCancelled())
            end(handle, CURLE_ABORTED_BY_CALLBACK);
    }
}

void Worker::end(CURL* handle, CURLcode result)
{
    curl_multi_remove_handle(multi_.get(), handle);
    running_.extract(handle).mapped()->end(result);
}

} // namespace sonarin::net
