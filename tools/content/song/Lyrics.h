#pragma once

#include "content/Image.h"
#include "content/Sources.h"
#include "scenes/songs/SongScore.h"

#include <set>
#include <span>
#include <string>

namespace sonarin::content {

/// The numbers of the lyric pictures that the score's lines show.
std::set<int> picturesOf(const SongScore& score);

/// Writes the plain and then the lit picture of each of those. Words that are missing or unused are a `SourceError`.
void writeLyricPictures(Sources& sources, const SongScore& score, std::span<const Path> files);

/// For each line, the per cents at which its wipe stops and those at which its words end in the picture.
std::string wipeReport(Sources& sources, const SongScore& score);

} // namespace sonarin::content
