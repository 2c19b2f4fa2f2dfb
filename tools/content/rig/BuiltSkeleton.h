#pragma once

#include "content/Image.h"
#include "content/Sources.h"
#include "skeleton/SkeletonData.h"

namespace sonarin::content {

/// The three files of a skeleton, and what the app makes of them.
struct BuiltSkeleton {
    std::string json;
    std::string atlas;
    Image page;
    SkeletonData data;
};

/// Builds "Name.svg" with the "Name.rig" beside it. Throws a `SourceError`.
BuiltSkeleton buildSkeleton(Sources& sources, const Path& svg);

} // namespace sonarin::content
