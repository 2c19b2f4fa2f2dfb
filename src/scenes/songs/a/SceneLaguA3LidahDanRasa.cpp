#include "scenes/songs/a/SceneLaguA3LidahDanRasa.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguA3LidahDanRasa::score{
    .name = "SceneLaguA3LidahDanRasa",
    .number = 3,
    .lines = {
        {.picture = 1, .wipe = {upTo(41, 3.0), rest(0.8), upTo(100, 3.6)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(100, 5.0)}, .hold = 0.5, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(54, 3.1), rest(0.6), upTo(100, 2.7)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 4, .wipe = {upTo(54, 3.1), rest(0.6), upTo(100, 2.7)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(52, 3.1), rest(0.6), upTo(100, 2.7)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 6, .wipe = {upTo(54, 3.1), rest(0.6), upTo(100, 2.7)}, .hold = 0.3, .fadeOut = 0.25},
    },
    .timeline = {
        {20.5, line(1)},
        {28.5, line(2)},
        {36.8, line(1)},
        {44.8, line(2)},
        {53.4, line(3)},
        {61.5, line(4)},
        {69.6, line(5)},
        {77.7, line(6)},
        {106.1, line(1)},
        {114.1, line(2)},
        {122.7, line(3)},
        {130.8, line(4)},
        {138.9, line(5)},
        {147.0, line(6)},
    },
    .end = 174.1,
};
// clang-format on

} // namespace sonarin
