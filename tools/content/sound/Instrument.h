#pragma once

#include <string_view>

namespace sonarin::content {

/// A General MIDI instrument.
struct Instrument {
    std::string_view name;
    int program = 0;
    int centre = 0; ///< The pitch around which a melody sounds best on it.
    int cents = 0;  ///< The correction that brings its samples into tune.
    int bank = 0;
};

inline constexpr Instrument drumKit{.name = "drums", .bank = 128};

/// Throws for an unknown name.
const Instrument& instrumentNamed(std::string_view name);

} // namespace sonarin::content
