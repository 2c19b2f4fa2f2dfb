#pragma once

#include "content/Plan.h"
#include "content/driver/Cache.h"

#include <string_view>

namespace sonarin::content {

/// Leaves the plan's outputs, and no others, in its output folder, and returns how many jobs had to be done for that.
/// `code` has a line "hash  file" for each source that a `Job::code` can name.
/// Throws the first error of a job.
int build(const Plan& plan, const Cache& cache, std::string_view code);

} // namespace sonarin::content
