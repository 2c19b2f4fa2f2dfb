#pragma once

#include "content/Text.h"
#include "content/rig/Motion.h"

namespace sonarin::content {

/// Reads an indented line of a rig, as in "armL,armR turn swing 10 x2", into a line for each target.
std::vector<Motion::Line> parseMotionLine(const SourceLine& source);

/// Whether the line would be seen to jump if it were played again and again.
bool jumpsWhenLooped(const Motion::Line& line);

} // namespace sonarin::content
