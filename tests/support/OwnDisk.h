#pragma once

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace sonarin::test {

/// Sets or clears the flag that keeps a file from being changed, removed or renamed even by its owner.
inline bool setImmutable(const std::string& path, bool immutable)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return done;
}

/// Runs `work` in a child process in which `folder` is a small memory disk of its own, and gives its exit status;
/// none where no such disk can be had.
inline std::optional<int> onASmallDisk(const std::string& folder, const std::string& options,
                                       const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        const std::string uid = fmt::format("0 {} 1", getuid());
        const std::string gid = fmt::format("0 {} 1", getgid());
        const bool isolated =
            unshare(CLONE_NEWNS) == 0 ||
            (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && std::ofstream("/proc/self/setgroups") << "deny" &&
             std::ofstream("/proc/self/uid_map") << uid && std::ofstream("/proc/self/gid_map") << gid);
        if (!isolated || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            _exit(77);
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 77 ? std::nullopt : std::optional(WEXITSTATUS(status));
}

} // namespace sonarin::test
