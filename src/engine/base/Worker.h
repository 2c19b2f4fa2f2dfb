#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace sonarin {

/// A few threads that read and decode files before they are needed, put downloaded files on disk and unpack packages.
namespace worker {

void post(std::function<void()> task);
void waitUntilIdle();

} // namespace worker

/// A value that a worker can work out ahead of time. Whoever needs it sooner works it out, or waits for the worker.
/// The work must not touch the main thread's state, and the value may be destroyed on any thread.
template <typename T>
class Ahead {
public:
    explicit Ahead(std::function<T()> work) : state_(std::make_shared<State>()) { state_->work = std::move(work); }

    /// Hands the work to a worker, which skips it if this object is gone by then.
    void start() const
    {
        worker::post([weak = std::weak_ptr(state_)] {
            if (const auto state = weak.lock())
                state->finish();
        });
    }

    T& get()
    {
        state_->finish();
        return state_->value;
    }

private:
    struct State {
        void finish()
        {
            const std::lock_guard lock(mutex);
            if (work)
                value = std::exchange(work, nullptr)();
        }

        std::mutex mutex;
        std::function<T()> work;
        T value{};
    };

    std::shared_ptr<State> state_;
};

} // namespace sonarin
