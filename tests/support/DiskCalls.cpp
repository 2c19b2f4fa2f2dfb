/*
 * Defines functions under the C library's own names for syncing, making, renaming, removing and
 * opening files, so that the test program's calls land here first. Apart from openings, which
 * leave no entry, a call becomes a line of text and goes through `pass` and `record`, which
 * consult one process-wide `Watch` under its lock. `DiskCalls` writes its rules into that `Watch`
 * and reads the lines back. As the state is shared, a second object made while one lives clears
 * the list, and the end of either stops the recording.
 */
#include "support/DiskCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace sonarin::test {
namespace {

struct Watch {
    std::mutex lock;
    bool on = false;
    std::vector<std::string> calls;
    std::vector<std::thread::id> callers;       ///< Of each call.
    std::map<std::string, std::size_t> failing; ///< Each kind from its place on.
    std::set<std::size_t> failingCalls;
    std::multiset<std::string> failingOpens; ///< Each path once for each time that it is to fail.
    std::optional<std::size_t> killAt;
    std::map<std::string, std::string> holding; ///< Each kind whose calls wait while their arguments hold the text.
    std::condition_variable released;
};

Watch watch;

std::string pathOf(int descriptor)
{
    // A descriptor whose link cannot be read gives an empty path instead of an exception, so the
    // wrapper still goes on to its call.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

/// The library's own function of that name, which the one below stands in front of.
template <typename Function>
Function* real(const char* name)
{
    // `RTLD_NEXT` searches past this program's own definition. A plain call by name would come
    // back into the wrapper and recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// Records the call, waits while it is held, and tells whether it is to fail.
bool record(const std::string& kind, const std::string& arguments)
{
    std::unique_lock locked(watch.lock);
    if (!watch.on)
        return false;
    // An unset `killAt` equals no number. The size before the push is the place this call would
    // get: with 2, two calls have been listed, and the third is neither listed nor made.
    if (watch.killAt == watch.calls.size())
        kill(getpid(), SIGKILL);
    watch.calls.push_back(kind + ' ' + arguments);
    watch.callers.push_back(std::this_thread::get_id());
    const std::size_t place = watch.calls.size() - 1;
    const auto failing = watch.failing.find(kind);
    // Places count calls of every kind. After `fail("fsync", 2)`, the run mkdir, fsync, rename,
    // fsync fails only at its last call, because the first fsync stands at place 1.
    const bool fails =
        (failing != watch.failing.end() && place >= failing->second) || watch.failingCalls.contains(place);
    // Waiting gives up the lock, so other threads can record and `release` can get in. The outcome
    // is settled before the wait, and a failure asked for meanwhile does not touch this call. An
    // empty text is found in any arguments and so holds every call of the kind.
    watch.released.wait(locked, [&] {
        const auto held = watch.holding.find(kind);
        return held == watch.holding.end() || arguments.find(held->second) == std::string::npos;
    });
    return fails;
}

/// Whether this opening is to fail, which it does once.
bool failsToOpen(const char* path)
{
    const std::scoped_lock locked(watch.lock);
    const auto failing = watch.failingOpens.find(path);
    if (failing == watch.failingOpens.end())
        return false;
    // Erasing by iterator drops a single entry. Erasing by value would drop all equal ones, and a
    // path given twice would fail only once.
    watch.failingOpens.erase(failing);
    return true;
}

/// Opens the file unless its opening is to fail.
std::FILE* open(const char* name, const char* path, const char* mode)
{
    if (failsToOpen(path)) {
        errno = EIO;
        return nullptr;
    }
    return real<std::FILE*(const char*, const char*)>(name)(path, mode);
}

/// Records the call, and makes it unless it is to fail.
int pass(const char* kind, const std::string& arguments, const auto& call)
{
    // A call that is to fail never reaches the disk, yet it keeps its line and its place in the
    // list.
    if (record(kind, arguments)) {
        errno = EIO;
        return -1;
    }
    return call();
}

} // namespace

DiskCalls::DiskCalls()
{
    const std::scoped_lock locked(watch.lock);
    watch.on = true;
    watch.calls.clear();
    watch.callers.clear();
}

DiskCalls::~DiskCalls()
{
    const std::scoped_lock locked(watch.lock);
    watch.on = false;
    watch.failing.clear();
    watch.failingCalls.clear();
    watch.failingOpens.clear();
    watch.killAt.reset();
    watch.holding.clear();
    // Held calls test their condition again only when woken. The rules must be gone by then, or
    // they would go back to waiting.
    watch.released.notify_all();
}

std::vector<std::string> DiskCalls::calls() const
{
    const std::scoped_lock locked(watch.lock);
    return watch.calls;
}

std::vector<std::string> DiskCalls::callsOnThisThread() const
{
    const std::scoped_lock locked(watch.lock);
    std::vector<std::string> made;
    // `record` adds to both lists under one lock, so the same index means the same call in each.
    for (std::size_t call = 0; call < watch.calls.size(); ++call)
        if (watch.callers[call] == thread_)
            made.push_back(watch.calls[call]);
    return made;
}

int DiskCalls::renamesTo(const std::string& path) const
{
    // The leading space makes the whole target match: "rename /a/b.part0 /a/b" counts for "/a/b"
    // but not for "/b".
    const std::string ending = ' ' + path;
    // `calls` takes the lock itself. Holding it here as well would lock a mutex that is not
    // recursive twice.
    return static_cast<int>(std::ranges::count_if(
        calls(), [&](const std::string& call) { return call.starts_with("rename ") && call.ends_with(ending); }));
}

void DiskCalls::fail(const std::string& kind, std::size_t fromPlace)
{
    const std::scoped_lock locked(watch.lock);
    watch.failing[kind] = fromPlace;
}

void DiskCalls::failCall(std::size_t place)
{
    const std::scoped_lock locked(watch.lock);
    watch.failingCalls.insert(place);
}

void DiskCalls::failOpen(const std::string& path)
{
    const std::scoped_lock locked(watch.lock);
    watch.failingOpens.insert(path);
}

void DiskCalls::hold(const std::string& kind, const std::string& text)
{
    const std::scoped_lock locked(watch.lock);
    watch.holding[kind] = text;
}

void DiskCalls::release()
{
    const std::scoped_lock locked(watch.lock);
    watch.holding.clear();
    watch.released.notify_all();
}

void DiskCalls::killAt(std::size_t place)
{
    const std::scoped_lock locked(watch.lock);
    watch.killAt = place;
}

bool killedAt(std::size_t place, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        {
            // The child starts a list of its own, so places count from 0 whatever the parent has
            // recorded.
            DiskCalls calls;
            calls.killAt(place);
            work();
        }
        // Leaves without exit handlers and without flushing the streams copied from the parent,
        // whose buffered output would otherwise appear twice.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace sonarin::test

// They stand in front of the C library's, for the whole test program.
extern "C" {

int fsync(int descriptor)
{
    using namespace sonarin::test;
    return pass("fsync", pathOf(descriptor), [&] { return real<int(int)>("fsync")(descriptor); });
}

int fdatasync(int descriptor)
{
    using namespace sonarin::test;
    return pass("fdatasync", pathOf(descriptor), [&] { return real<int(int)>("fdatasync")(descriptor); });
}

int syncfs(int descriptor)
{
    using namespace sonarin::test;
    return pass("syncfs", pathOf(descriptor), [&] { return real<int(int)>("syncfs")(descriptor); });
}

int mkdir(const char* path, mode_t mode)
{
    using namespace sonarin::test;
    return pass("mkdir", path, [&] { return real<int(const char*, mode_t)>("mkdir")(path, mode); });
}

int rename(const char* from, const char* to)
{
    using namespace sonarin::test;
    return pass("rename", std::string(from) + ' ' + to,
                [&] { return real<int(const char*, const char*)>("rename")(from, to); });
}

// Each way in which a name or a folder's contents may be removed is a removal.
int remove(const char* path)
{
    using namespace sonarin::test;
    return pass("remove", path, [&] { return real<int(const char*)>("remove")(path); });
}

int unlink(const char* path)
{
    using namespace sonarin::test;
    return pass("remove", path, [&] { return real<int(const char*)>("unlink")(path); });
}

int unlinkat(int folder, const char* path, int flags)
{
    using namespace sonarin::test;
    // A relative path is joined to its folder's, so "b" in a folder opened at "/a" is listed as
    // "/a/b". An absolute path ignores the folder, as the system call does.
    const std::string named = folder == AT_FDCWD || path[0] == '/' ? path : pathOf(folder) + '/' + path;
    return pass("remove", named, [&] { return real<int(int, const char*, int)>("unlinkat")(folder, path, flags); });
}

int rmdir(const char* path)
{
    using namespace sonarin::test;
    return pass("remove", path, [&] { return real<int(const char*)>("rmdir")(path); });
}

std::FILE* fopen(const char* path, const char* mode)
{
    return sonarin::test::open("fopen", path, mode);
}

// With 64-bit file offsets the C library's headers can turn `fopen` into this name, so both need a
// front.
std::FILE* fopen64(const char* path, const char* mode)
{
    return sonarin::test::open("fopen64", path, mode);
}
}
