#pragma once

#include "content/Image.h"
#include "content/Sources.h"
#include "scenes/songs/SongScore.h"

namespace sonarin::content {

/// The song's title in dancing letters of its theme's colours.
Image titlePicture(Sources& sources, const SongScore& score);

/// The song's "icon.svg" framed as a tile, with the title on it.
Image iconPicture(Sources& sources, const SongScore& score);

} // namespace sonarin::content
