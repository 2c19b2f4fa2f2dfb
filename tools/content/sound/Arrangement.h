#pragma once

#include "content/sound/Audio.h"
#include "content/sound/Part.h"
#include "content/sound/Tune.h"
#include "scenes/songs/SongScore.h"

namespace sonarin::content {

/// A tune laid out on a song's score.
struct Arrangement {
    Part lead; ///< One note to a syllable, while its line lights up.
    std::vector<Part> backing;
    double seconds = 0;

    Audio render() const;
};

Arrangement arrange(const SongScore& score, const Words& words, const Tune& tune);

} // namespace sonarin::content
