#pragma once

#include "content/sound/Melody.h"
#include "scenes/songs/SongScore.h"

#include <span>

namespace sonarin::content {

/// Times the notes of a lyric line so that they follow its wipe and still fall naturally in the bar.
/// `syllables` says how many notes belong to each progress step. A wipe longer than `room` beats is hurried.
Melody setRhythm(Melody written, std::span<const int> syllables, std::span<const WipeStep> wipe, double secondsPerBeat,
                 int room);

} // namespace sonarin::content
