#pragma once

#include <string_view>
#include <vector>

namespace sonarin::content {

inline constexpr int beatsPerBar = 4;

/// What one player does in a bar, a character to a quarter of a beat. '.' is silence and '-' holds the note before.
/// Chords: 'x' strikes the chord, 'o' strikes it softly, '1' to '4' are its notes from below.
/// Bass: 'R', 'T' and 'F' are the chord's root, third and fifth. Drums: 'x' is a stroke and 'o' a soft one.
using Pattern = std::string_view;

/// A way for the band to accompany a melody.
struct Style {
    struct Player {
        std::string_view instrument;
        Pattern pattern;
    };

    struct Drum {
        int key; ///< In the General MIDI drum kit.
        Pattern pattern;
    };

    std::string_view name;
    Player bass;
    std::vector<Player> chords;
    std::vector<Drum> drums;
    double drumLevel = -13; ///< The `Part::level` of the drums.
    double offBeat = 0.5;   ///< Where in a beat its second quaver falls.
};

/// Throws for an unknown name.
const Style& styleNamed(std::string_view name);

} // namespace sonarin::content
