#pragma once

#include "content/Sources.h"
#include "content/sound/Audio.h"

namespace sonarin::content {

/// Renders the "*.ogg.txt" source of a packaged sound. Throws a `SourceError`.
Audio renderJingle(Sources& sources, const Path& file);

} // namespace sonarin::content
