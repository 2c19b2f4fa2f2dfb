#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace sonarin {

/// Threads that do the disk's work away from the frame, in two lanes so that long work holds up no short task. A
/// task that finds its lane without a thread, since none could be started, runs at once on the poster's thread; such a
/// failure is logged once until a thread starts again.
namespace worker {

/// Work that ends soon, such as reading and decoding a file before it is needed or putting a file in place, on as
/// many threads as half the cores that the process may run on, 1 to 4.
void post(std::function<void()> task);

/// Work that may take seconds, on a thread of its own, one task after another.
void postLong(std::function<void()> task);

/// Waits until every task of both lanes has ended.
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
