#pragma once

#include "content/rig/Cutouts.h"
#include "content/rig/Rig.h"
#include "skeleton/SkeletonData.h"

namespace sonarin::content {

/// Joins a cut-up drawing, its pictures with their `places` on the page, and its rig. Throws a `SourceError` for a
/// line of the rig that names what the drawing lacks.
SkeletonData assemble(const Cutting& cutting, const std::vector<Cutout>& cutouts, const std::vector<Rect>& places,
                      const Rig& rig);

} // namespace sonarin::content
