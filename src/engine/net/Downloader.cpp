#include "engine/net/Downloader.h"

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Worker.h"
#include "engine/net/Net.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Files.h"

#include <atomic>
#include <filesystem>
#include <utility>

namespace sonarin {

/// Writes what arrives on the network's thread, and reports on the main thread while the downloader lives.
class Downloader::Reception : public std::enable_shared_from_this<Reception> {
public:
    explicit Reception(const std::shared_ptr<const Task>& task) : task_(task), destination_(task->destination) {}

    bool take(std::string_view bytes, std::int64_t expected)
    {
        if (!file().write(bytes))
            return false;
        expected_ = expected;
        received_ += std::ssize(bytes);
        // However fast the pieces come, one report waits in the queue.
        if (!progressQueued_.exchange(true))
            mainQueue::post([self = shared_from_this()] { self->reportProgress(); });
        return true;
    }

    void end(bool complete)
    {
        if (!complete) {
            file_.reset();
            mainQueue::post([self = shared_from_this()] { self->reportOutcome(false); });
            return;
        }
        // The data goes to the disk on a worker, so that neither the transfers nor the main thread wait for it, and
        // the main thread only names the file. A failure shows in the commit.
        worker::post([self = shared_from_this()] {
            if (self->file_)
                self->file_->sync();
            mainQueue::post([self] { self->reportOutcome(true); });
        });
    }

private:
    AtomicFile& file() { return file_ ? *file_ : file_.emplace(destination_); }

    void reportProgress()
    {
        progressQueued_ = false;
        if (const auto task = task_.lock(); task && task->onProgress)
            task->onProgress(received_, expected_);
    }

    void reportOutcome(bool complete)
    {
        const auto task = task_.lock();
        const bool saved = task && complete && file().commitName();
        file_.reset();
        // A worker puts the new name on disk, so that a frame does not wait for it either.
        if (saved)
            worker::post([folder = std::filesystem::path(destination_).parent_path()] { files::sync(folder); });
        if (!task)
            return;
        if (complete && !saved)
            log::info("Cannot write {}", destination_);
        if (const auto& callback = saved ? task->onSuccess : task->onError)
            callback();
    }

    std::weak_ptr<const Task> task_; ///< Locked on the main thread only, so that the callbacks also end there.
    std::string destination_;
    std::optional<AtomicFile> file_;
    std::atomic<std::int64_t> received_ = 0;
    std::atomic<std::int64_t> expected_ = 0;
    std::atomic<bool> progressQueued_ = false;
};

Downloader::Downloader(Task task) : task_(std::make_shared<Task>(std::move(task)))
{
    const auto reception = std::make_shared<Reception>(task_);
    net::submit({
        .url = task_->url,
        .credentials = task_->credentials,
        .limits = task_->limits,
        .onData = std::bind_front(&Reception::take, reception),
        .onEnd = [reception](const net::Outcome& outcome) { reception->end(outcome.error.empty()); },
        .cancellation = cancellation_.get_token(),
    });
}

Downloader::~Downloader()
{
    cancellation_.request_stop();
}

} // namespace sonarin
