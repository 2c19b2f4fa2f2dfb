/*
 * Finds an instrument by name in a fixed table; named does the search and throws if there is no
 * match.
 */
#include "content/sound/Instrument.h"

#include "content/sound/Named.h"

namespace sonarin::content {
namespace {

// Cents are given only where they differ from 0, and bank keeps its default. Names must be unique,
// since the first match wins.
constexpr Instrument instruments[] = {
    {"piano", 0, 73},
    {"electric-piano", 4, 72},
    {"celesta", 8, 78},
    {"glockenspiel", 9, 80, -8},
    {"music-box", 10, 78},
    {"vibraphone", 11, 74},
    {"marimba", 12, 73},
    {"xylophone", 13, 78},
    {"accordion", 20, 71}, // The reed organ: the font's own accordion is out of tune.
    {"guitar", 24, 68},
    {"steel-guitar", 25, 68},
    {"upright-bass", 32, 45},
    {"electric-bass", 33, 45},
    {"violin", 40, 73},
    {"pizzicato", 45, 69},
    {"harp", 46, 73},
    {"strings", 48, 69},
    {"trumpet", 56, 70},
    {"tuba", 58, 45},
    {"horn", 60, 66},
    {"saxophone", 65, 69},
    {"oboe", 68, 72},
    {"clarinet", 71, 71},
    {"flute", 73, 76},
    {"recorder", 74, 77},
    {"pan-flute", 75, 74},
    {"whistle", 72, 79},
    {"ocarina", 79, 75},
    {"sitar", 104, 67},
    {"banjo", 105, 67},
    {"kalimba", 108, 73},
    {"steel-drums", 114, 71, -18},
};

} // namespace

// The result refers to the table, which lasts as long as the program, so callers may keep the
// reference or its name.
const Instrument& instrumentNamed(std::string_view name)
{
    return named(instruments, name);
}

} // namespace sonarin::content
