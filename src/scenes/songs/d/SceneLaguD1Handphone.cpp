#include "scenes/songs/d/SceneLaguD1Handphone.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguD1Handphone::score{
    .name = "SceneLaguD1Handphone",
    .number = 10,
    .lines = {
        {.picture = 1, .wipe = {upTo(60, 2.5), upTo(100, 1.0)}, .hold = 0.3, .fadeOut = 0.2},
        {.picture = 2, .wipe = {upTo(100, 3.5)}, .hold = 0.3, .fadeOut = 0.2},
        {.picture = 3, .wipe = {upTo(23, 1.7), rest(0.3), upTo(60, 1.9), rest(0.3), upTo(100, 2.8)},
         .hold = 0.5, .fadeOut = 0.2},
        {.picture = 4, .wipe = {upTo(50, 2.2), upTo(100, 1.3)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 5, .wipe = {upTo(50, 2.2), upTo(100, 1.3)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 6, .wipe = {upTo(51, 2.0), rest(0.2), upTo(100, 1.1)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 7, .wipe = {upTo(50, 2.1), upTo(100, 1.4)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 7, .wipe = {upTo(70, 2.3), upTo(100, 1.6)}, .hold = 1.0, .fadeOut = 0.5},
    },
    .timeline = {
        {0.0, line(6)},
        {20.2, line(1)},
        {24.2, line(2)},
        {28.3, line(3)},
        {38.6, line(1)},
        {42.6, line(2)},
        {46.7, line(3)},
        {57.0, line(4)},
        {61.1, line(5)},
        {65.2, line(6)},
        {69.3, line(7)},
        {91.6, line(1)},
        {95.6, line(2)},
        {99.65, line(3)},
        {109.75, line(4)},
        {113.85, line(5)},
        {117.95, line(6)},
        {122.05, line(7)},
        {126.15, line(4)},
        {130.25, line(5)},
        {134.35, line(6)},
        {138.45, line(7)},
        {142.5, line(7)},
        {146.5, line(8)},
    },
    .end = 157.1,
};
// clang-format on

} // namespace sonarin
