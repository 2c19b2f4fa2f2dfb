#pragma once

#include "content/sound/Audio.h"
#include "content/sound/Part.h"

#include <span>

namespace sonarin::content {

/// Plays the parts together for `seconds`, each at its level however loud its instrument is by nature.
Audio synthesise(std::span<const Part> parts, double seconds);

} // namespace sonarin::content
