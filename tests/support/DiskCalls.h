#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace sonarin::test {

/// The calls by which the process puts files on disk, names, removes and makes them, while one of these lives, as in
/// "fsync /a/b", "rename /a/b.part0 /a/b", "remove /a/b" and "mkdir /a". A kind of call, or one call, can be made to
/// fail, as on a failing disk, or to wait, as on a disk that has stalled, and the process can be killed at one.
class DiskCalls {
public:
    DiskCalls();
    ~DiskCalls();

    DiskCalls(const DiskCalls&) = delete;
    DiskCalls& operator=(const DiskCalls&) = delete;

    /// In the order in which they were made.
    std::vector<std::string> calls() const;

    /// Those that the thread which made this object made, as a frame's.
    std::vector<std::string> callsOnThisThread() const;

    /// How many of them put a file in place at `path`.
    int renamesTo(const std::string& path) const;

    /// Calls of that kind ("fsync", "rename"...) fail with an input or output error, those from this place in `calls`
    /// on.
    void fail(const std::string& kind, std::size_t fromPlace = 0);

    /// The call that will stand at this place in `calls` fails with an input or output error, as do those of any
    /// places given before.
    void failCall(std::size_t place);

    /// The next opening of the file at `path` by the C library's `fopen` fails with an input or output error. Openings
    /// are not among `calls`.
    void failOpen(const std::string& path);

    /// The process ends with SIGKILL just before the call that would stand at this place in `calls`, as a dying
    /// battery would end it.
    void killAt(std::size_t place);

    /// Calls of that kind whose arguments hold `text` wait until `release` or the end of this object; a call that waits
    /// is in `calls` already.
    void hold(const std::string& kind, const std::string& text);

    void release();

private:
    std::thread::id thread_ = std::this_thread::get_id();
};

/// Runs `work` in a process of its own, a copy of this one, that is killed just before its disk call at `place`, as
/// `DiskCalls` counts them. False when it ended before it got that far.
bool killedAt(std::size_t place, const std::function<void()>& work);

} // namespace sonarin::test
