#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds the jobs for the catalogue, and for each song's title, lyric pictures, icon and marker file.
void addSongJobs(Plan& plan);

} // namespace sonarin::content
