#include "scenes/songs/g/SceneLaguG1EgyptIsFun.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguG1EgyptIsFun::score{
    .name = "SceneLaguG1EgyptIsFun",
    .number = 19,
    .lines = {
        {.picture = 1, .wipe = {upTo(60, 1.3), upTo(100, 1.3)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 2, .wipe = {upTo(55, 1.4), upTo(100, 1.4)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 3, .wipe = {upTo(60, 1.2), upTo(100, 1.4)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 4, .wipe = {upTo(100, 2.6)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 5, .wipe = {upTo(100, 2.8)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(70, 1.8), upTo(100, 1.0)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(50, 1.5), upTo(80, 1.0), upTo(100, 1.2)}, .hold = 0.7, .fadeOut = 0.4},
    },
    .timeline = {
        {23.8, line(1)},
        {27.3, line(2)},
        {30.8, line(3)},
        {34.3, line(4)},
        {37.7, line(5)},
        {41.1, line(6)},
        {44.5, line(5)},
        {47.9, line(6)},
        {68.3, line(1)},
        {71.8, line(2)},
        {75.3, line(3)},
        {78.8, line(4)},
        {82.2, line(5)},
        {85.7, line(6)},
        {89.2, line(5)},
        {92.7, line(6)},
        {96.2, line(5)},
        {99.6, line(6)},
        {103.0, line(5)},
        {106.4, line(6)},
        {109.8, line(5)},
        {113.2, line(6)},
        {116.6, line(5)},
        {120.0, line(6)},
        {123.45, line(6)},
        {126.9, line(7)},
    },
    .end = 140.35,
};
// clang-format on

} // namespace sonarin
