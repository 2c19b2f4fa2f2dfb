#include "scenes/songs/d/SceneLaguD2KendaraanBermacamMacam.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguD2KendaraanBermacamMacam::score{
    .name = "SceneLaguD2KendaraanBermacamMacam",
    .number = 11,
    .lines = {
        {.picture = 1, .fadeIn = 0.15, .wipe = {upTo(60, 1.4), upTo(100, 0.8)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 2, .fadeIn = 0.15, .wipe = {upTo(60, 0.9), upTo(100, 1.2)}, .hold = 0.1, .fadeOut = 0.1},
        {.picture = 3, .wipe = {upTo(100, 2.7)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 4, .fadeIn = 0.15, .wipe = {upTo(60, 1.4), upTo(100, 0.8)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 5, .fadeIn = 0.15, .wipe = {upTo(60, 0.9), upTo(100, 1.2)}, .hold = 0.1, .fadeOut = 0.1},
        {.picture = 6, .wipe = {upTo(100, 2.7)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 7, .fadeIn = 0.15, .wipe = {upTo(60, 2.2), upTo(88, 1.0), upTo(100, 1.0)},
         .hold = 0.2, .fadeOut = 0.2},
        {.picture = 8, .fadeIn = 0.15, .wipe = {upTo(60, 2.2), upTo(85, 1.0), upTo(100, 1.2)},
         .hold = 0.2, .fadeOut = 0.2},
        {.picture = 9, .fadeIn = 0.15, .wipe = {upTo(65, 4.6), rest(0.2), upTo(74, 1.0), rest(0.1), upTo(100, 1.7)},
         .hold = 1.0, .fadeOut = 0.5},
        {.picture = 10, .fadeIn = 0.15, .wipe = {upTo(60, 1.4), upTo(100, 0.8)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 11, .fadeIn = 0.15, .wipe = {upTo(60, 0.9), upTo(100, 1.2)}, .hold = 0.1, .fadeOut = 0.1},
        {.picture = 12, .wipe = {upTo(100, 2.7)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 13, .fadeIn = 0.15, .wipe = {upTo(60, 1.4), upTo(100, 0.8)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 14, .fadeIn = 0.15, .wipe = {upTo(60, 0.9), upTo(100, 1.2)}, .hold = 0.1, .fadeOut = 0.1},
        {.picture = 15, .wipe = {upTo(100, 2.7)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 9, .fadeIn = 0.15, .wipe = {upTo(65, 4.6), rest(0.2), upTo(74, 2.2), rest(0.2), upTo(100, 1.4)},
         .hold = 1.0, .fadeOut = 0.5},
    },
    .timeline = {
        {0.0, line(13)},
        {22.2, line(1)},
        {24.6, line(2)},
        {27.1, line(3)},
        {31.9, line(4)},
        {34.3, line(5)},
        {36.8, line(6)},
        {41.6, line(7)},
        {46.1, line(8)},
        {50.9, line(9)},
        {84.8, line(10)},
        {87.2, line(11)},
        {89.7, line(12)},
        {94.3, line(13)},
        {96.8, line(14)},
        {99.3, line(15)},
        {104.1, line(7)},
        {108.6, line(8)},
        {113.4, line(9)},
        {123.4, line(7)},
        {127.9, line(8)},
        {132.7, line(16)},
    },
    .end = 162.7,
};
// clang-format on

} // namespace sonarin
