#include "engine/storage/DataFolderLock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sonarin {

// Closed on exec, lest a program started from this one hold the folder on after this one's end.
DataFolderLock::DataFolderLock(const std::string& folder) : file_(std::fopen((folder + "/lock").c_str(), "ae"))
{
    if (file_ && flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0)
        return;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the data folder {} is in use by another program", folder));
    throw std::runtime_error(fmt::format("cannot lock the data folder {}: {}", folder, std::strerror(errno)));
}

} // namespace sonarin
