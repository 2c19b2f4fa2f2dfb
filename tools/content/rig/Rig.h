#pragma once

#include "content/Sources.h"
#include "content/rig/Motion.h"

#include <utility>

namespace sonarin::content {

/// What a skeleton's ".rig" file asks for, with the shared motions it uses filled in.
struct Rig {
    double scale = 1;
    std::vector<std::pair<std::string, Motion>> animations;
};

/// Throws a `SourceError`.
Rig readRig(Sources& sources, const Path& file);

} // namespace sonarin::content
