#pragma once

#include <array>
#include <string_view>

namespace sonarin::content {

/// A key note and a scale. Steps count up the scale from 0, the key note at or above middle C.
struct Key {
    static constexpr int steps = 7;
    static constexpr int tonic = 0;
    static constexpr int subdominant = 3;
    static constexpr int dominant = 4;

    int keyNote = 60;
    std::array<int, steps> scale{0, 2, 4, 5, 7, 9, 11};

    /// Reads a text such as "Eb major".
    static Key parse(std::string_view text);

    int pitch(int step) const;

    /// The pitches of the root, third and fifth of the chord on a step.
    std::array<int, 3> triad(int root) const;
};

/// How many semitones (0 to 11) `pitch` lies above the nearest octave of `base` below it.
constexpr int semitonesAbove(int base, int pitch)
{
    return ((pitch - base) % 12 + 12) % 12;
}

} // namespace sonarin::content
