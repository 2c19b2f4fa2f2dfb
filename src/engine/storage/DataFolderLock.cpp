#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sonarin {
namespace {

/// Closed on exec, lest a program started from this one hold the folder on after this one's end, and never through a
/// link, which could make a file anywhere. A folder that cannot be written to, as on a read-only disk, is held all the
/// same, through the lock file that an earlier run left.
std::FILE* openLockFile(const std::string& path)
{
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (descriptor < 0 && (errno == EROFS || errno == EACCES))
        descriptor = open(path.c_str(), O_RDONLY | flags);
    std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "r");
    if (descriptor >= 0 && !file)
        close(descriptor);
    return file;
}

} // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : file_(openLockFile(folder + "/lock"))
{
    if (file_ && flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the data folder {} is in use by another program", folder));
    throw std::runtime_error(fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno)));
}

} // namespace sonarin
