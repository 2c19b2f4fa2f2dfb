#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

/// The faults that the build's library `sonarin_faults`, preloaded in front of the C library, puts into a process, each
/// by an environment variable. A fault of a file holds while the file that its variable names exists, so that a test
/// switches it on and off from outside.
namespace sonarin::faults {

/// `pthread_create` fails with EAGAIN, as when the system has no room for another thread.
inline constexpr const char* threadsFail = "SONARIN_FAULT_THREADS";

// The steps: the calls by which files change on disk (rename, remove, fsync) whose paths hold one of the
// '|'-separated texts of `stepsWithin`. Each is written to the file of `stepsLog`, if that is set, as in
// "rename FROM TO", "remove PATH" or "fsync PATH", so that a test can count them and see how far the process got.
inline constexpr const char* stepsWithin = "SONARIN_STEPS_WITHIN";
inline constexpr const char* stepsLog = "SONARIN_STEPS_LOG";
/// A number: the process ends with SIGKILL just before that step (from 1), as a dying battery or the system would end
/// it, and no later step of any thread is taken.
inline constexpr const char* killAt = "SONARIN_KILL_AT";
/// A number: that step waits while the file of `holdWhile` exists.
inline constexpr const char* holdAt = "SONARIN_HOLD_AT";
inline constexpr const char* holdWhile = "SONARIN_HOLD_WHILE";

// A sound card that plays at one rate only, whatever is asked of it: a pipe, named by `soundCard`, that SDL's "dsp"
// driver takes for an OSS card of that rate in frames a second, the number of `soundCardRate`. It plays 16-bit sound
// of the channels asked for. The driver finds it under the name in its variable AUDIODEV.
inline constexpr const char* soundCard = "SONARIN_SOUND_CARD";
inline constexpr const char* soundCardRate = "SONARIN_SOUND_CARD_RATE";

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
