#pragma once

#include "skeleton/SkeletonData.h"

namespace sonarin::content {

/// The ".json" file of a skeleton.
std::string skeletonText(const SkeletonData& data);

/// The ".atlas" file that goes with it, when all its pictures lie on one page.
std::string atlasText(const SkeletonData& data, const Atlas::Page& page);

} // namespace sonarin::content
