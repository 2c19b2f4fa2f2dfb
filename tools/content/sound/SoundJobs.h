#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds a job for each song's music and spoken title, and for each packaged sound.
void addSoundJobs(Plan& plan);

} // namespace sonarin::content
