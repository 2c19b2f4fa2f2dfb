// Stops a process at one of its steps, as faults/Faults.h says.

#include "faults/Faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace {

/// Steps are counted, logged and stopped at one at a time, so that a kill at a step comes after every earlier step has
/// been logged, whichever thread took it.
std::mutex stepping;
long seen = 0; ///< Guarded by `stepping`.

std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

long number(const char* name)
{
    return std::atol(std::string(variable(name)).c_str());
}

bool isWatched(const std::string& paths)
{
    std::string_view texts = variable(sonarin::faults::stepsWithin);
    while (!texts.empty()) {
        const std::string_view text = texts.substr(0, texts.find('|'));
        if (!text.empty() && paths.find(text) != std::string::npos)
            return true;
        texts.remove_prefix(std::min(texts.size(), text.size() + 1));
    }
    return false;
}

std::string pathOf(int descriptor)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
}

/// Counts the step, logs it, and stops the process at the chosen one.
void reach(const char* kind, const std::string& paths)
{
    if (!isWatched(paths))
        return;
    std::unique_lock taking(stepping);
    const long place = ++seen;
    if (const std::string_view log = variable(sonarin::faults::stepsLog); !log.empty()) {
        const std::string line = std::string(kind) + ' ' + paths + '\n';
        const int file = open(std::string(log).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (file >= 0) {
            [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
            close(file);
        }
    }
    // Holding `stepping`, so that no later step of any thread is taken.
    if (place == number(sonarin::faults::killAt)) {
        kill(getpid(), SIGKILL);
        for (;;)
            pause();
    }
    taking.unlock();
    if (place == number(sonarin::faults::holdAt))
        while (sonarin::faults::holds(sonarin::faults::holdWhile))
            usleep(10'000);
}

template <typename Function>
Function* real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    reach("rename", std::string(from) + ' ' + to);
    return real<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    reach("rename", std::string(from) + ' ' + to);
    return real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int remove(const char* path)
{
    reach("remove", path);
    return real<int(const char*)>("remove")(path);
}

int unlink(const char* path)
{
    reach("remove", path);
    return real<int(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    // By its whole path, as a folder's contents are removed by their names in it.
    reach("remove", folder == AT_FDCWD || path[0] == '/' ? std::string(path) : pathOf(folder) + '/' + path);
    return real<int(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int rmdir(const char* path)
{
    reach("remove", path);
    return real<int(const char*)>("rmdir")(path);
}

int fsync(int descriptor)
{
    reach("fsync", pathOf(descriptor));
    return real<int(int)>("fsync")(descriptor);
}

int fdatasync(int descriptor)
{
    reach("fsync", pathOf(descriptor));
    return real<int(int)>("fdatasync")(descriptor);
}
}
