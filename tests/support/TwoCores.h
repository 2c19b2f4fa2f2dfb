#pragma once

#include <sched.h>

namespace sonarin::test {

/// Holds the calling thread, and the threads and processes that it starts meanwhile, to at most two of the cores that
/// the process may run on, as on a two-core phone, while it lives. The worker pool takes its size from them at its
/// first task.
class TwoCores {
public:
    TwoCores()
    {
        CPU_ZERO(&before_);
        if (sched_getaffinity(0, sizeof before_, &before_) != 0)
            return;
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int core = 0, kept = 0; core < CPU_SETSIZE && kept < 2; ++core) {
            if (CPU_ISSET(core, &before_)) {
                CPU_SET(core, &two);
                ++kept;
            }
        }
        held_ = sched_setaffinity(0, sizeof two, &two) == 0;
    }

    ~TwoCores()
    {
        if (held_)
            sched_setaffinity(0, sizeof before_, &before_);
    }

    TwoCores(const TwoCores&) = delete;
    TwoCores& operator=(const TwoCores&) = delete;

    /// False when the system refused.
    bool held() const { return held_; }

private:
    cpu_set_t before_;
    bool held_ = false;
};

} // namespace sonarin::test
