#pragma once

#include "content/rig/BuiltSkeleton.h"

namespace sonarin::content {

/// A row of evenly spaced poses for each of the named animations, or for all if none is named. A cross marks the
/// origin.
Image contactSheet(const BuiltSkeleton& skeleton, const std::vector<std::string>& names);

} // namespace sonarin::content
