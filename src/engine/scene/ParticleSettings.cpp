/*
 * Builds presets whose unnamed fields keep the header's defaults, so sun() and firework() emit
 * without end. Capacity matches the expected number alive: 350 a second for 1 s, 7000 a second for
 * 0.1 s, and 400 a second for 2.5 s.
 */
#include "engine/scene/ParticleSettings.h"

namespace sonarin {

ParticleSettings ParticleSettings::sun()
{
    return {
        .blend = Blend::additive,
        .capacity = 350,
        .rate = 350,
        .life = {1, 0.5},
        .angle = {90, 360},
        .speed = {20, 5},
        .size = {30, 10},
        .startColor = {{1, 0.6, 0.2, 1}},
        .endColor = {{0.4, 0.1, 0, 0}},
    };
}

ParticleSettings ParticleSettings::explosion()
{
    constexpr Channels colorful{0.5, 0.5, 0.5, 0};
    return {
        .capacity = 700,
        .rate = 7000,
        .duration = 0.1,
        .life = {5, 2},
        .angle = {90, 360},
        .speed = {70, 40},
        .size = {15, 10},
        .startColor = {{1, 0.6, 0.2, 1}, colorful},
        .endColor = {{1, 1, 1, 0}, colorful},
    };
}

ParticleSettings ParticleSettings::firework()
{
    constexpr Channels colorful{0.5, 0.5, 0.5, 0};
    // At mean speed, a particle flying straight up turns back after 160 / 100 = 1.6 s, within its
    // mean life.
    return {
        .capacity = 1000,
        .rate = 400,
        .life = {2.5, 1},
        .angle = {90, 20},
        .speed = {160, 50},
        .gravity = {0, -100},
        .size = {12, 4},
        .startColor = {{1, 0.8, 0.4, 1}, colorful},
        .endColor = {{1, 1, 1, 0}},
    };
}

} // namespace sonarin
