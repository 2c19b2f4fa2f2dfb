#pragma once

#include "engine/base/Transform.h"

#include <string_view>

namespace sonarin::content {

/// Reads the value of a `transform` attribute, or throws.
Transform parseSvgTransform(std::string_view text);

} // namespace sonarin::content
