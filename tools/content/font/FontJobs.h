#pragma once

#include "content/Plan.h"

namespace sonarin::content {

/// Adds a job for each line "asset: font file" of "fonts.txt", which copies the font under the name the app asks for.
void addFontJobs(Plan& plan);

} // namespace sonarin::content
