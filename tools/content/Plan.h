#pragma once

#include "content/Job.h"
#include "scenes/songs/SongScore.h"

#include <vector>

namespace sonarin::content {

/// What there is to build, and the jobs that build it.
struct Plan {
    Path root;   ///< The content folder.
    Path output; ///< The folder that the outputs go into.
    std::vector<const SongScore*> songs;
    std::vector<Job> jobs;

    /// The sources in "assets/", "server/" and the folders of `songs`. Each one's outputs go into the same folder of
    /// the output.
    std::vector<Path> sourceFiles() const;
};

/// "songs/<SceneClassName>", among the sources and among the outputs.
Path folderOf(const SongScore& score);

/// Every number of a score that lyrics and music depend on, for `Job::parameters`.
std::string timingOf(const SongScore& score);

} // namespace sonarin::content
