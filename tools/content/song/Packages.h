#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds a job for each song's zip archive, which holds all that the plan's jobs so far put into the song's folder.
void addPackageJobs(Plan& plan);

} // namespace sonarin::content
