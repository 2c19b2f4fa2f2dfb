#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sonarin::content {

/// A note of a melody, or a rest. Times are in beats.
struct Tone {
    std::optional<int> step; ///< Of the key; none for a rest.
    double start = 0;
    double length = 0;
    std::optional<int> chord; ///< The step of the chord that must sound with it.

    double end() const { return start + length; }

    /// For how many of the beats between `from` and `to` it lasts.
    double overlap(double from, double to) const;
};

using Melody = std::vector<Tone>;

/// Reads number notation such as "[4] 6- 6 1' | 0 5,/", in which a plain note lasts half a beat.
Melody parseMelody(std::string_view text);

/// Adds `phrase` to `melody`, starting at `beat`.
void append(Melody& melody, const Melody& phrase, double beat);

} // namespace sonarin::content
