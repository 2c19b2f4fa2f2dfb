#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace sonarin::test {

/// Gives the result of `work`, during which no file can grow beyond `bytes`.
inline bool withFullDisk(rlim_t bytes, const std::function<bool()>& work)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{bytes, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool result = work();
    setrlimit(RLIMIT_FSIZE, &usual);
    return result;
}

} // namespace sonarin::test
