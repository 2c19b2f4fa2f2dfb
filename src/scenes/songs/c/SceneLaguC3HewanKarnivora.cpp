#include "scenes/songs/c/SceneLaguC3HewanKarnivora.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguC3HewanKarnivora::score{
    .name = "SceneLaguC3HewanKarnivora",
    .number = 9,
    .lines = {
        {.picture = 1, .wipe = {upTo(47, 1.5), rest(0.2), upTo(100, 1.7)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 2, .wipe = {upTo(60, 1.5), rest(0.2), upTo(100, 1.7)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 3, .wipe = {upTo(49, 1.5), rest(0.2), upTo(100, 1.7)}, .hold = 0.2, .fadeOut = 0.15},
        {.picture = 4, .wipe = {upTo(50, 1.5), rest(0.2), upTo(100, 2.0)}, .hold = 0.2, .fadeOut = 0.25},
        {.picture = 5, .wipe = {upTo(70, 2.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(40, 1.6), rest(0.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.5},
        {.picture = 7, .wipe = {upTo(70, 2.2), upTo(100, 1.6)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(50, 1.6), upTo(100, 2.0)}, .hold = 0.2, .fadeOut = 0.5},
        {.picture = 8, .wipe = {upTo(55, 1.6), upTo(100, 3.5)}, .hold = 1.5, .fadeOut = 0.5},
    },
    .timeline = {
        {19.0, line(1)},
        {23.0, line(2)},
        {27.0, line(3)},
        {31.0, line(4)},
        {37.4, line(1)},
        {41.4, line(2)},
        {45.4, line(3)},
        {49.4, line(4)},
        {53.4, line(5)},
        {57.5, line(6)},
        {61.5, line(7)},
        {65.6, line(6)},
        {69.6, line(8)},
        {94.2, line(1)},
        {98.2, line(2)},
        {102.2, line(3)},
        {106.2, line(4)},
        {110.3, line(5)},
        {114.4, line(6)},
        {118.4, line(7)},
        {122.5, line(6)},
        {126.5, line(5)},
        {130.6, line(6)},
        {134.6, line(8)},
        {138.7, line(8)},
        {142.8, line(9)},
    },
    .end = 155.9,
};
// clang-format on

} // namespace sonarin
