#pragma once

#include "engine/base/Handle.h"

#include <cstdio>
#include <string>

namespace sonarin {

/// Keeps the data folder to one program at a time. The kernel lets go when the process ends, however it ends, so a
/// kill or a power cut never leaves the folder held.
class DataFolderLock {
public:
    /// Throws `std::runtime_error` with one line for the user when another program holds the folder, or when no lock
    /// can be kept in it.
    explicit DataFolderLock(const std::string& folder);

private:
    Handle<std::FILE, std::fclose> file_;
};

} // namespace sonarin
