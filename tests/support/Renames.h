#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <string>

namespace sonarin::test {

/// Counts the files that take a name in a folder, as a file that is replaced in one step does.
class Renames {
public:
    explicit Renames(const std::string& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO);
    }

    ~Renames() { close(watch_); }
    Renames(const Renames&) = delete;
    Renames& operator=(const Renames&) = delete;

    /// To that name, since any was last asked for.
    int to(const std::string& name) const
    {
        int count = 0;
        alignas(inotify_event) std::array<char, 65536> buffer{};
        for (ssize_t length; (length = read(watch_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                count += event->len > 0 && name == event->name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int watch_;
};

} // namespace sonarin::test
