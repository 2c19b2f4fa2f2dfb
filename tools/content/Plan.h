#pragma once

#include "content/Job.h"
#include "scenes/songs/SongScore.h"

#include <vector>

namespace sonarin::content {

/// What there is to build, and the jobs that build it.
struct Plan {
    Path root;   ///< The content folder; absolute, like the next.
    Path output; ///< The folder that the outputs go into.
    std::vector<const SongScore*> songs;
    std::vector<Job> jobs;

    /// The sources in "assets/", "server/" and the folders of `songs`. Each one's outputs go into the same folder of
    /// the output.
    std::vector<Path> sourceFiles() const;
};

} // namespace sonarin::content
