#include "scenes/songs/b/SceneLaguB3RuanganDiRumahku.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguB3RuanganDiRumahku::score{
    .name = "SceneLaguB3RuanganDiRumahku",
    .number = 6,
    .lines = {
        {.picture = 1, .wipe = {upTo(45, 3.5), rest(0.8), upTo(80, 2.0), upTo(100, 1.8)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(50, 3.8), rest(0.5), upTo(100, 3.0)}, .hold = 0.5, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(49, 1.6), rest(0.5), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 4, .wipe = {upTo(50, 1.6), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(45, 1.4), rest(0.5), upTo(100, 1.6)}, .hold = 0.3, .fadeOut = 0.25},
        {.picture = 6, .wipe = {upTo(50, 1.2), upTo(80, 1.0), upTo(100, 1.0)}, .hold = 0.5, .fadeOut = 0.25},
    },
    .timeline = {
        {22.3, line(1)},
        {30.8, line(2)},
        {39.8, line(3)},
        {44.2, line(4)},
        {48.4, line(5)},
        {52.8, line(6)},
        {78.9, line(1)},
        {87.4, line(2)},
        {96.4, line(3)},
        {100.8, line(4)},
        {105.0, line(5)},
        {109.4, line(6)},
        {115.9, line(3)},
        {120.3, line(4)},
        {124.5, line(5)},
        {128.9, line(6)},
        {133.4, line(6)},
    },
    .end = 150.9,
};
// clang-format on

} // namespace sonarin
