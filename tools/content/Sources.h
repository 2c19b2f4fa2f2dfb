#pragma once

#include "content/Files.h"

#include <map>
#include <string>

namespace sonarin::content {

/// The content folder as one job sees it. What the job reads through it decides when the job is done again.
class Sources {
public:
    explicit Sources(Path root) : root_(std::move(root)) {}

    /// The bytes of a file, named relative to the content folder or absolutely. Throws a `SourceError` without it.
    const std::string& read(const Path& file);

    /// Every file read so far, with its bytes.
    const std::map<Path, std::string>& filesRead() const { return files_; }

private:
    Path root_;
    std::map<Path, std::string> files_;
};

} // namespace sonarin::content
