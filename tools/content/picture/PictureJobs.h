#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds a job for each picture of each SVG that no job of the plan has among its inputs yet.
void addPictureJobs(Plan& plan);

} // namespace sonarin::content
