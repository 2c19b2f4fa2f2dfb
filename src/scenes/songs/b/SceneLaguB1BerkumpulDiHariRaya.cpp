#include "scenes/songs/b/SceneLaguB1BerkumpulDiHariRaya.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguB1BerkumpulDiHariRaya::score{
    .name = "SceneLaguB1BerkumpulDiHariRaya",
    .number = 4,
    .lines = {
        {.picture = 1, .wipe = {upTo(57, 3.0), rest(0.8), upTo(100, 2.8)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 2, .wipe = {upTo(47, 2.7), rest(0.8), upTo(75, 1.2), upTo(100, 2.0)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 3, .wipe = {upTo(100, 3.0)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 4, .wipe = {upTo(100, 3.0)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 5, .wipe = {upTo(51, 3.0), rest(0.7), upTo(100, 3.2)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 6, .wipe = {upTo(52, 1.7), rest(0.3), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 7, .wipe = {upTo(49, 1.7), rest(0.3), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 8, .wipe = {upTo(60, 2.0), upTo(100, 1.5)}, .hold = 0.2, .fadeOut = 0.3},
        {.picture = 9, .wipe = {upTo(84, 2.7), upTo(100, 1.5)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 10, .wipe = {upTo(56, 1.7), rest(0.3), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 11, .wipe = {upTo(52, 1.7), rest(0.3), upTo(100, 1.5)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 12, .wipe = {upTo(52, 1.5), rest(0.3), upTo(100, 1.3)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 9, .wipe = {upTo(77, 2.5), upTo(93, 1.5), upTo(100, 2.0)}, .hold = 2.5, .fadeOut = 1.0},
    },
    .timeline = {
        {0.0, line(13)},
        {21.7, line(1)},
        {29.7, line(2)},
        {37.5, line(3)},
        {41.5, line(4)},
        {45.5, line(5)},
        {53.5, line(6)},
        {57.6, line(7)},
        {61.7, line(8)},
        {65.6, line(9)},
        {73.2, line(10)},
        {77.3, line(11)},
        {81.4, line(12)},
        {85.4, line(9)},
        {105.1, line(1)},
        {113.1, line(2)},
        {120.9, line(3)},
        {124.9, line(4)},
        {128.9, line(5)},
        {136.9, line(6)},
        {141.0, line(7)},
        {145.1, line(8)},
        {149.0, line(9)},
        {156.6, line(10)},
        {160.7, line(11)},
        {164.8, line(12)},
        {168.8, line(9)},
        {176.9, line(13)},
    },
    .end = 193.0,
};
// clang-format on

} // namespace sonarin
