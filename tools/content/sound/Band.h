#pragma once

#include "content/sound/BeatGrid.h"
#include "content/sound/Key.h"
#include "content/sound/Melody.h"
#include "content/sound/Part.h"

namespace sonarin::content {

/// Plays a melody on an instrument, `octaves` higher than it is written.
Part solo(const Melody& melody, const Instrument& instrument, const Key& key, const BeatGrid& grid, int octaves = 0);

/// Accompanies a melody with chords, bass and drums.
class Band {
public:
    Band(const Style& style, const Key& key, BeatGrid grid, Melody melody);

    /// Every beat of the grid, and then the key's own chord for `lastChordSeconds`, unless that is 0.
    std::vector<Part> play(double lastChordSeconds) const;

    /// Soft held chords from a beat on.
    Part strings(int firstBeat) const;

private:
    /// A character of a pattern at its place in the piece; times are in beats.
    struct Stroke {
        char symbol;
        double start;
        double end;
    };

    std::vector<Stroke> strokes(Pattern pattern) const;
    Part bass() const;
    Part chords(const Style::Player& player) const;
    Part drums() const;

    int chordAt(double beat) const;
    double nextChange(double beat) const;
    std::array<int, 3> voicing(int chord) const;
    bool clashes(int pitch, const Stroke& stroke) const;
    Note note(const Stroke& stroke, int pitch) const;

    const Style& style_;
    Key key_;
    BeatGrid grid_;
    Melody melody_;
    std::vector<int> chords_; ///< One for each beat.
};

} // namespace sonarin::content
