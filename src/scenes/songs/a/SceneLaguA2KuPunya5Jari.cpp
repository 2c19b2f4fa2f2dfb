#include "scenes/songs/a/SceneLaguA2KuPunya5Jari.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguA2KuPunya5Jari::score{
    .name = "SceneLaguA2KuPunya5Jari",
    .number = 2,
    .lines = {
        {.picture = 1, .wipe = {upTo(47, 2.0), rest(0.2), upTo(100, 2.0)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 2, .wipe = {upTo(46, 1.8), rest(0.2), upTo(100, 1.6)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 3, .wipe = {upTo(50, 1.8), rest(0.2), upTo(100, 1.5)}, .hold = 0.1, .fadeOut = 0.15},
        {.picture = 4, .wipe = {upTo(52, 1.8), rest(0.2), upTo(100, 1.5)}, .hold = 0.1, .fadeOut = 0.15},
        {.picture = 5, .wipe = {upTo(37, 1.3), rest(0.5), upTo(100, 1.8)}, .hold = 0.1, .fadeOut = 0.15},
        {.picture = 6, .wipe = {upTo(63, 1.5), rest(0.2), upTo(100, 1.8)}, .hold = 0.1, .fadeOut = 0.15},
        {.picture = 7, .wipe = {upTo(50, 1.7), rest(0.25), upTo(100, 1.7)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .wipe = {upTo(50, 1.7), rest(0.25), upTo(100, 1.7)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 2, .wipe = {upTo(55, 1.6), rest(0.2), upTo(80, 1.0), upTo(100, 1.3)}, .hold = 0.6, .fadeOut = 0.3},
        {},
    },
    .timeline = {
        {22.0, line(1)},
        {26.6, line(2)},
        {30.8, line(1)},
        {35.4, line(9)},
        {42.0, line(3)},
        {46.4, line(4)},
        {50.6, line(5)},
        {55.2, line(6)},
        {59.4, line(7)},
        {63.6, line(8)},
        {89.6, line(1)},
        {94.2, line(2)},
        {98.4, line(1)},
        {103.0, line(9)},
        {109.6, line(3)},
        {114.0, line(4)},
        {118.2, line(5)},
        {122.8, line(6)},
        {127.0, line(7)},
        {131.2, line(8)},
    },
    .end = 143.4,
};
// clang-format on

} // namespace sonarin
