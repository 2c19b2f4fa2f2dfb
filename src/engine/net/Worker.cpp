#include "engine/net/Worker.h"

#include <chrono>
#include <utility>

namespace sonarin::net {
namespace {

// The longest waits, in milliseconds. The short one is how soon a cancellation is noticed.
constexpr int busyWait = 100;
constexpr int idleWait = 60'000;

} // namespace

CURLM* Worker::quietMulti()
{
    // libcurl closes the cached connections at the cleanup with a handle of its own, which takes its signal handling
    // from the last handle added. Until one is, it ignores SIGPIPE for that moment, and a host's runtime that checks
    // its own handlers, as a JVM may at any time, finds one changed.
    CURLM* multi = curl_multi_init();
    const Handle<CURL, curl_easy_cleanup> quiet{curl_easy_init()};
    if (multi && quiet) {
        curl_easy_setopt(quiet.get(), CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(multi, quiet.get());
        curl_multi_remove_handle(multi, quiet.get());
    }
    return multi;
}

Worker::Worker(Options options)
    : options_(std::move(options)), thread_([this](const std::stop_token& stopping) { run(stopping); })
{
}

void Worker::add(Transfer transfer)
{
    const std::lock_guard lock(mutex_);
    added_.emplace_back(std::move(transfer), std::chrono::steady_clock::now());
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
        take(running_.begin()->first)->abandon();
}

void Worker::beginAdded()
{
    std::unique_lock lock(mutex_);
    auto transfers = std::exchange(added_, {});
    lock.unlock();

    for (auto& [transfer, submitted] : transfers)
        begin(std::make_unique<Request>(std::move(transfer), options_, submitted));
}

void Worker::begin(std::unique_ptr<Request> request)
{
    CURL* handle = request->handle();
    if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK)
        running_.emplace(handle, std::move(request));
    else
        request->end(CURLE_FAILED_INIT);
}

void Worker::endFinished()
{
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        // Taken before the message goes with its handle.
        CURL* handle = message->easy_handle;
        const CURLcode result = message->data.result;
        std::unique_ptr<Request> request = take(handle);
        if (request->follow(result))
            begin(std::move(request));
        else
            request->end(result);
    }
}

void Worker::endCancelled()
{
    for (auto next = running_.begin(); next != running_.end();) {
        const auto& [handle, request] = *next++;
        if (request->isCancelled())
            take(handle)->end(CURLE_ABORTED_BY_CALLBACK);
    }
}

std::unique_ptr<Request> Worker::take(CURL* handle)
{
    curl_multi_remove_handle(multi_.get(), handle);
    return std::move(running_.extract(handle).mapped());
}

} // namespace sonarin::net
