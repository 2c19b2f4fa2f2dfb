#pragma once

#include "engine/base/Handle.h"
#include "engine/storage/Files.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace sonarin {

/// A file that is written as a draft and takes its destination's name only when whole and on disk, so that neither a
/// failure, a kill nor a power cut leaves the destination cut short. Without a commit, nothing of it stays.
class AtomicFile {
public:
    /// Creates the destination's folder, and a new draft where `files::draftFolderFor` says, refusing to follow a link
    /// that stands in its place. A failure shows in `write` and `commit`.
    explicit AtomicFile(std::string destination);
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Appends. After one failure, every later call fails too.
    bool write(std::string_view bytes);

    /// Puts the data on disk, gives it the destination's name, and puts that name on disk, as a power cut could
    /// otherwise keep the name without the data. It waits for the disk, so it belongs on a worker.
    [[nodiscard]] files::Placed commit();

    /// Why the file could not be written, as the system says it; empty while nothing has failed.
    const std::string& fault() const { return fault_; }

    /// Whether `name` is one that a draft is given: `NAME.partN`, with N below the number of drafts that one file may
    /// have at once.
    static bool isDraftName(std::string_view name);

private:
    /// Keeps the system's reason for what has just failed, and the draft no more.
    void fail(std::string_view what);
    void discard();

    std::string destination_;
    std::string draftPath_;
    Handle<std::FILE, std::fclose> draft_;
    std::string fault_;
};

} // namespace sonarin
