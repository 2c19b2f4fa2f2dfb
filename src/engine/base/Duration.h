#pragma once

#include <chrono>

namespace sonarin {

/// Time on the engine's clock. It is counted in whole nanoseconds, so a long sum of delays never drifts.
using Duration = std::chrono::nanoseconds;

constexpr Duration fromSeconds(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double toSeconds(Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

} // namespace sonarin
