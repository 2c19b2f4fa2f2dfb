#pragma once

#include "content/Words.h"
#include "content/sound/Instrument.h"
#include "content/sound/Key.h"
#include "content/sound/Melody.h"
#include "content/sound/Style.h"

#include <map>

namespace sonarin::content {

/// A song's "tune.txt".
struct Tune {
    Key key;
    Style style = styleNamed("pop");
    Instrument lead = instrumentNamed("flute");
    Instrument second = instrumentNamed("vibraphone");
    std::map<int, Melody> melodies; ///< By `LyricLine::picture`.
};

/// Throws a `SourceError`, also unless each syllable of `words` has exactly one note.
Tune readTune(Sources& sources, const Path& file, const Words& words);

} // namespace sonarin::content
