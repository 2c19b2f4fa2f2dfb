#include "engine/storage/DataFolderLock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sonarin {
namespace {

/// Closed on exec, lest a program started from this one hold the folder on after this one's end. A folder that cannot
/// be written to, as on a read-only disk, is held all the same, through the lock file that an earlier run left.
std::FILE* openLockFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "ae");
    return file || (errno != EROFS && errno != EACCES) ? file : std::fopen(path.c_str(), "re");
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
