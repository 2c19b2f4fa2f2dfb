#include "engine/net/Net.h"

#include "engine/base/Log.h"
#include "engine/net/Worker.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace sonarin::net {
namespace {

constexpr std::int64_t maxTextSize = 1 << 20;

std::mutex mutex;
std::unique_ptr<Worker> worker;

/// Blocks for at most `timeout`, the caller's one patience, which no deadline of the transfer's repeats: the network's
/// thread, busy with other transfers, may notice a deadline late. A transfer still under way then is given up.
Outcome await(Transfer transfer, Duration timeout)
{
    const auto promise = std::make_shared<std::promise<Outcome>>();
    auto outcome = promise->get_future();
    std::stop_source cancellation;
    transfer.onEnd = [promise](const Outcome& ended) { promise->set_value(ended); };
    transfer.cancellation = cancellation.get_token();
    submit(std::move(transfer));
    if (outcome.wait_for(timeout) == std::future_status::ready)
        return outcome.get();
    cancellation.request_stop();
    return {.error = "no answer in time"};
}

} // namespace

void start(const Options& options)
{
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        std::atexit(stop); // The thread must end before the TLS library's own exit handler runs.
    });

    std::error_code error;
    if (!options.caFile.empty() && !std::filesystem::is_regular_file(options.caFile, error))
        log::error("Cannot read the certificates in {}", options.caFile);

    const std::lock_guard lock(mutex);
    try {
        worker = std::make_unique<Worker>(options);
    } catch (const std::system_error& error) {
        throw std::runtime_error(fmt::format("cannot start the network's thread: {}", error.what()));
    }
}

void stop()
{
    const std::lock_guard lock(mutex);
    worker.reset();
}

void submit(Transfer transfer)
{
    const std::lock_guard lock(mutex);
    if (worker)
        worker->add(std::move(transfer));
    else
        transfer.onEnd({.error = "the network is stopped"});
}

void get(const std::string& url, Duration deadline)
{
    submit({.url = url, .reading = Reading::statusOnly, .limits = {.deadline = deadline}});
}

std::optional<std::string> fetchText(const std::string& url, Duration timeout)
{
    const auto text = std::make_shared<std::string>();
    const auto append = [text](std::string_view bytes, std::int64_t) {
        text->append(bytes);
        return true;
    };
    if (!await({.url = url, .limits = {.maxBytes = maxTextSize}, .onData = append}, timeout).error.empty())
        return std::nullopt;
    return std::move(*text);
}

bool canReach(const std::string& url, Duration timeout)
{
    return await({.url = url, .reading = Reading::headersOnly}, timeout).answered;
}

} // namespace sonarin::net
