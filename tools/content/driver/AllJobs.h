#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds the jobs for every output of the plan's content folder and songs.
void addAllJobs(Plan& plan);

} // namespace sonarin::content
