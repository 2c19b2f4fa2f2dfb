#pragma once

#include "engine/base/Handle.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace sonarin {

/// A file that is written beside its destination and takes its name only when whole, so that neither a failure nor
/// a kill leaves the destination cut short. Without a commit, nothing of it stays.
class AtomicFile {
public:
    /// Creates the destination's folder. A failure shows in `write` and `commit`.
    explicit AtomicFile(std::string destination);
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Appends. After one failure, every later call fails too.
    bool write(std::string_view bytes);

    /// Puts what has been written on disk, as `commit` does first; a writer on another thread may do it beforehand,
    /// so that the thread that commits does not wait for the disk as long.
    bool sync();

    /// Puts the file in place of whatever the destination held, with its data and then its name on disk, as a power
    /// cut could otherwise keep the name without the data.
    [[nodiscard]] bool commit();

    /// As `commit`, but leaves putting the new name on disk to a sync of the destination's folder, which the caller
    /// may make on another thread.
    [[nodiscard]] bool commitName();

    /// Removes the drafts directly in `directory` that a killed process has left, and none that a writer is using.
    static void clearDrafts(const std::string& directory);

private:
    void discard();

    std::string destination_;
    std::string draftPath_;
    Handle<std::FILE, std::fclose> draft_;
};

} // namespace sonarin
