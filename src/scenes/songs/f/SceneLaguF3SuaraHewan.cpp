#include "scenes/songs/f/SceneLaguF3SuaraHewan.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguF3SuaraHewan::score{
    .name = "SceneLaguF3SuaraHewan",
    .number = 18,
    .capitalLetters = true,
    .lines = {
        {.picture = 1, .wipe = {upTo(34, 1.8), rest(0.3), upTo(100, 2.3)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(50, 1.7), upTo(100, 2.2)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(35, 1.8), rest(0.3), upTo(100, 2.3)}, .hold = 0.2, .fadeOut = 0.15},
        {.picture = 4, .wipe = {upTo(50, 1.7), upTo(100, 2.2)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(57, 2.2), rest(0.1), upTo(100, 2.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(35, 1.7), upTo(100, 2.7)}, .hold = 0.2, .fadeOut = 0.5},
        {.picture = 7, .wipe = {upTo(57, 2.0), rest(0.3), upTo(100, 2.2)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(50, 1.9), upTo(100, 2.2)}, .hold = 0.2, .fadeOut = 0.5},
    },
    .timeline = {
        {15.1, line(1)},
        {19.8, line(2)},
        {24.4, line(3)},
        {29.4, line(4)},
        {33.9, line(5)},
        {38.9, line(6)},
        {43.7, line(7)},
        {48.7, line(8)},
        {53.2, line(8)},
    },
    .end = 72.7,
};
// clang-format on

} // namespace sonarin
