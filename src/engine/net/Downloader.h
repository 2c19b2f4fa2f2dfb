#pragma once

#include "engine/net/Transfer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace sonarin {

/// Fetches one file, starting when it is made. The destination changes only with a complete 2xx answer, which a worker
/// puts on disk under its name before `onSuccess`, so that no frame waits for the disk. Destroying the downloader, even
/// from one of its callbacks, cancels the task without a word; once the answer is being put in place, only the word.
class Downloader {
public:
    /// The callbacks come later, through the main queue: progress, and then exactly one outcome. Each may be empty.
    struct Task {
        std::string url;
        std::string destination; ///< An absolute path; its folder is created.
        std::optional<net::Credentials> credentials;
        net::Limits limits;
        std::function<void()> onSuccess;
        std::function<void()> onError;                                                ///< The reason is in the log.
        std::function<void(std::int64_t received, std::int64_t expected)> onProgress; ///< Expects 0 when unknown.
        /// When given, sees the whole answer on a worker before it takes the destination's name, and may refuse it.
        std::function<bool(std::string_view answer)> accept;
    };

    explicit Downloader(Task task);
    ~Downloader();

    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

private:
    class Reception;

    std::shared_ptr<const Task> task_;
    std::stop_source cancellation_;
};

} // namespace sonarin
