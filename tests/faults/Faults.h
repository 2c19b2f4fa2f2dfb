#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

/// The faults that the build's library `sonarin_faults`, preloaded in front of the C library, puts into a process. Each
/// holds while the file that its environment variable names exists, so that a test switches it on and off from outside.
namespace sonarin::faults {

/// `pthread_create` fails with EAGAIN, as when the system has no room for another thread.
inline constexpr const char* threadsFail = "SONARIN_FAULT_THREADS";

/// Whether the fault of that variable holds now.
inline bool holds(const char* variable)
{
    const char* file = std::getenv(variable);
    return file && access(file, F_OK) == 0;
}

/// Holds the fault of `variable` in this process, which must have been started with the faults, while it lives.
class Held {
public:
    Held(const char* variable, std::string file) : file_(std::move(file))
    {
        setenv(variable, file_.c_str(), 1);
        std::ofstream{file_}.close();
    }
    ~Held() { std::remove(file_.c_str()); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    std::string file_;
};

} // namespace sonarin::faults
