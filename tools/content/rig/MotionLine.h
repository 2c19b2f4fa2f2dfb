#pragma once

#include "content/rig/Motion.h"

#include <span>

namespace sonarin::content {

/// Reads the words of an indented line of a rig, as in "armL,armR turn swing 10 x2", into a line for each target.
std::vector<Motion::Line> parseMotionLine(std::span<const std::string> words, const std::string& place);

/// Whether the line would be seen to jump if it were played again and again.
bool jumpsWhenLooped(const Motion::Line& line);

} // namespace sonarin::content
