#pragma once

#include "content/sound/Instrument.h"

#include <vector>

namespace sonarin::content {

/// A MIDI note; times are in seconds.
struct Note {
    double start = 0;
    double end = 0;
    int pitch = 0;
    int velocity = 0;
};

/// All that one instrument plays in a piece.
struct Part {
    Instrument instrument;
    double level = 0; ///< Its loudness while it plays, in decibels against a plain melody's.
    std::vector<Note> notes;
};

} // namespace sonarin::content
