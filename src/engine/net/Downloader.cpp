#include "engine/net/Downloader.h"

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Worker.h"
#include "engine/net/Net.h"
#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <utility>

namespace sonarin {

/// Writes what arrives on the network's thread, puts it in place on a worker, and reports on the main thread while
/// the downloader lives.
class Downloader::Reception : public std::enable_shared_from_this<Reception> {
public:
    explicit Reception(const std::shared_ptr<const Task>& task)
        : task_(task), destination_(task->destination), accept_(task->accept)
    {
    }

    bool take(std::string_view bytes, std::int64_t expected)
    {
        if (!file().write(bytes)) {
            log::info("Cannot write {}: {}", destination_, file().fault());
            return false;
        }
        if (accept_)
            answer_.append(bytes);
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
        // Through the main thread, after any report that may destroy the downloader.
        mainQueue::post([self = shared_from_this()] {
            worker::post(
                [self, wanted = !self->task_.expired()] { wanted ? self->putInPlace() : self->file_.reset(); });
        });
    }

private:
    AtomicFile& file() { return file_ ? *file_ : file_.emplace(destination_); }

    /// On a worker, once nothing more arrives.
    void putInPlace()
    {
        const bool accepted = !accept_ || accept_(answer_);
        answer_ = {};
        const files::Placed placed = accepted ? file().commit() : files::Placed::no;
        if (accepted && placed == files::Placed::no)
            log::info("Cannot write {}: {}", destination_, file().fault());
        file_.reset();
        mainQueue::post(
            [self = shared_from_this(), saved = placed != files::Placed::no] { self->reportOutcome(saved); });
    }

    void reportProgress()
    {
        progressQueued_ = false;
        if (const auto task = task_.lock(); task && task->onProgress)
            task->onProgress(received_, expected_);
    }

    void reportOutcome(bool saved)
    {
        const auto task = task_.lock();
        if (const auto& callback = !task ? nullptr : saved ? task->onSuccess : task->onError)
            callback();
    }

    std::weak_ptr<const Task> task_; ///< Locked on the main thread only, so that the callbacks also end there.
    std::string destination_;
    std::function<bool(std::string_view)> accept_;
    std::string answer_; ///< Kept only for `accept_`.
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
