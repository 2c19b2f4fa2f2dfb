#pragma once

#include "content/Sources.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sonarin::content {

/// Makes some outputs. Jobs run side by side on several threads, and only when something they depend on has changed.
struct Job {
    /// Relative to the output folder: "assets/...", "server/..." or "songs/<SceneClassName>/...".
    std::vector<Path> outputs;

    /// The sources it starts from, relative to the content folder. The first is blamed when the work throws.
    std::vector<Path> inputs;

    /// Outputs of other jobs that it reads from `Plan::output`. Those jobs must need none themselves.
    std::vector<Path> needs;

    /// Whatever else the outputs depend on that is not a file, such as the timing of a song.
    std::string parameters;

    /// The folders that hold its code, from the project's root. A change there, or directly in `tools/content/`, redoes
    /// it.
    std::vector<Path> code;

    /// Writes output i to `files[i]`. It reads through `sources`, the inputs and any other file it turns out to need.
    std::function<void(Sources& sources, std::span<const Path> files)> work;
};

} // namespace sonarin::content
