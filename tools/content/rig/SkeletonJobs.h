#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// A skeleton for each ".rig" file and the SVG beside it.
void addSkeletonJobs(Plan& plan);

} // namespace sonarin::content
