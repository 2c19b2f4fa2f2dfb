/*
 * Reads a key from the names of its note and scale, and turns steps of that scale into MIDI
 * pitches.
 */
#include "content/sound/Key.h"

#include "content/Text.h"
#include "content/sound/Named.h"

namespace sonarin::content {
namespace {

struct KeyNote {
    std::string_view name;
    int pitch;
};

// All pitches lie from 60 to 71, which keeps step 0 at or above middle C.
constexpr KeyNote keyNotes[] = {
    {"C", 60},  {"C#", 61}, {"Db", 61}, {"D", 62},  {"D#", 63}, {"Eb", 63}, {"E", 64},  {"F", 65}, {"F#", 66},
    {"Gb", 66}, {"G", 67},  {"G#", 68}, {"Ab", 68}, {"A", 69},  {"A#", 70}, {"Bb", 70}, {"B", 71},
};

struct Scale {
    std::string_view name;
    std::array<int, Key::steps> semitones;
};

constexpr Scale scales[] = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},
    {"harmonic-minor", {0, 2, 3, 5, 7, 8, 11}},
};

} // namespace

Key Key::parse(std::string_view text)
{
    const auto words = tokens(text);
    if (words.size() != 2)
        throw std::runtime_error("expected a key note and a scale");
    return {named(keyNotes, words[0]).pitch, named(scales, words[1]).semitones};
}

int Key::pitch(int step) const
{
    // Division rounds towards zero, so the degree is first brought into 0 to 6 and then taken off:
    // in C major, step -1 has degree 6 and gives 60 + 11 - 12 = 59.
    const int degree = (step % steps + steps) % steps;
    return keyNote + scale.at(degree) + 12 * ((step - degree) / steps);
}

std::array<int, 3> Key::triad(int root) const
{
    return {pitch(root), pitch(root + 2), pitch(root + 4)};
}

} // namespace sonarin::content
