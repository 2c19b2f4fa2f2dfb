#pragma once

#include "engine/base/MainQueue.h"

#include <chrono>
#include <functional>
#include <thread>

namespace sonarin::test {

/// Delivers the workers' results until `done` holds. False when it still does not after a generous time.
[[nodiscard]] inline bool waitUntil(const std::function<bool()>& done)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(30);
    for (mainQueue::drain(); !done(); mainQueue::drain()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

/// The real time that `work` takes.
inline std::chrono::nanoseconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace sonarin::test
