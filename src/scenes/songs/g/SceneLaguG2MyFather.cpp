#include "scenes/songs/g/SceneLaguG2MyFather.h"

namespace sonarin {

// clang-format off
const SongScore SceneLaguG2MyFather::score{
    .name = "SceneLaguG2MyFather",
    .number = 20,
    .lines = {
        {.picture = 1, .fadeIn = 0.15, .wipe = {upTo(100, 1.8)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 2, .fadeIn = 0.15, .wipe = {upTo(100, 1.8)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 3, .fadeIn = 0.15, .wipe = {upTo(100, 1.8)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 4, .fadeIn = 0.15, .wipe = {upTo(100, 1.6)}, .hold = 0.1, .fadeOut = 0.2},
        {.picture = 5, .fadeIn = 0.15, .wipe = {upTo(100, 1.8)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 6, .fadeIn = 0.15, .wipe = {upTo(100, 1.8)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 7, .fadeIn = 0.15, .wipe = {upTo(72, 1.8), rest(0.2), upTo(100, 1.5)},
         .hold = 0.2, .fadeOut = 0.25},
        {.picture = 8, .fadeIn = 0.15, .wipe = {upTo(100, 1.5)}, .hold = 0.15, .fadeOut = 0.2},
        {.picture = 9, .fadeIn = 0.15, .wipe = {upTo(100, 1.5)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 10, .fadeIn = 0.15, .wipe = {upTo(60, 0.8), upTo(100, 0.9)}, .hold = 0.2, .fadeOut = 0.15},
        {.picture = 11, .fadeIn = 0.15, .wipe = {upTo(100, 1.5)}, .hold = 0.15, .fadeOut = 0.2},
        {.picture = 12, .fadeIn = 0.15, .wipe = {upTo(100, 1.5)}, .hold = 0.15, .fadeOut = 0.15},
        {.picture = 13, .fadeIn = 0.15, .wipe = {upTo(60, 1.6), upTo(100, 2.0)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 14, .fadeIn = 0.15, .wipe = {upTo(53, 2.0), rest(0.2), upTo(100, 1.6)},
         .hold = 0.2, .fadeOut = 0.3},
        {.picture = 15, .fadeIn = 0.15, .wipe = {upTo(55, 1.8), upTo(100, 1.9)}, .hold = 0.2, .fadeOut = 0.3},
        {.picture = 21, .fadeIn = 0.15, .wipe = {upTo(53, 2.0), rest(0.2), upTo(100, 1.6)},
         .hold = 0.2, .fadeOut = 0.3},
        {.picture = 16, .fadeIn = 0.15, .wipe = {upTo(100, 1.5)}, .hold = 0.15, .fadeOut = 0.2},
        {.picture = 17, .fadeIn = 0.15, .wipe = {upTo(60, 1.6), upTo(100, 2.0)}, .hold = 0.5, .fadeOut = 0.3},
        {.picture = 18, .fadeIn = 0.15, .wipe = {upTo(50, 1.6), rest(0.15), upTo(100, 1.9)},
         .hold = 0.2, .fadeOut = 0.3},
        {.picture = 19, .fadeIn = 0.15, .wipe = {upTo(53, 1.6), upTo(100, 1.8)}, .hold = 0.3, .fadeOut = 0.3},
        {.picture = 20, .fadeIn = 0.15, .wipe = {upTo(53, 1.7), upTo(100, 1.9)}, .hold = 0.2, .fadeOut = 0.2},
        {.picture = 20, .fadeIn = 0.15, .wipe = {upTo(53, 1.7), upTo(90, 1.5), upTo(100, 1.5)},
         .hold = 1.0, .fadeOut = 0.5},
    },
    .timeline = {
        {20.0, line(1)},
        {22.2, line(2)},
        {24.3, line(3)},
        {26.4, line(4)},
        {28.4, line(5)},
        {30.45, line(6)},
        {32.5, line(7)},
        {38.6, line(8)},
        {40.6, line(8)},
        {42.6, line(9)},
        {44.6, line(10)},
        {46.7, line(11)},
        {48.7, line(12)},
        {50.7, line(13)},
        {74.9, line(14)},
        {79.0, line(15)},
        {83.1, line(16)},
        {87.2, line(15)},
        {93.3, line(8)},
        {95.3, line(8)},
        {97.3, line(9)},
        {99.3, line(10)},
        {101.4, line(11)},
        {103.4, line(12)},
        {105.4, line(13)},
        {111.6, line(17)},
        {113.65, line(17)},
        {115.7, line(18)},
        {119.75, line(19)},
        {123.8, line(20)},
        {127.9, line(21)},
        {132.1, line(22)},
    },
    .end = 141.3,
};
// clang-format on

SceneLaguG2MyFather::SceneLaguG2MyFather()
    : SimpleSongScene(score, "BGSceneLagu.jpg", Scroll::left,
                      {.titleWipe = 1.2, .sparkle = TitleSparkle::burst(7000, 30)})
{
}

} // namespace sonarin
