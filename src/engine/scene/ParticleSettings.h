#pragma once

#include "engine/base/Vec2.h"
#include "engine/render/DrawList.h"

#include <array>
#include <optional>
#include <string>

namespace sonarin {

/// What an emitter emits. Start from a preset and change what differs.
struct ParticleSettings {
    /// Each particle gets `value`, give or take up to `variance`.
    template <typename T = double>
    struct Varying {
        T value{};
        T variance{};
    };

    /// Red, green, blue and alpha. What lies outside 0 to 1 is cut off only when a particle is drawn.
    using Channels = std::array<double, 4>;
    static constexpr Channels white{1, 1, 1, 1};

    /// A steady, glowing ball.
    static ParticleSettings sun();
    /// One burst in every direction.
    static ParticleSettings explosion();
    /// A fountain that falls back.
    static ParticleSettings firework();

    std::string texture;
    Blend blend = Blend::normal;
    int capacity = 0;
    double rate = 0;                ///< Particles a second.
    std::optional<double> duration; ///< Of the emission; without end when there is none.
    bool removeWhenDone = false;    ///< The emitter removes itself after its last particle.

    Vec2 spread;     ///< How far from the emitter a particle may be born.
    Varying<> life;  ///< A negative life counts as none.
    Varying<> angle; ///< The direction of flight: degrees anticlockwise from the right.
    Varying<> speed;
    Vec2 gravity;
    Varying<> tangentialAcceleration; ///< Anticlockwise about the place of birth.
    Varying<> size;
    Varying<> startSpin; ///< Degrees clockwise; it runs down to 0 over the particle's life.
    Varying<Channels> startColor{white};
    Varying<Channels> endColor{white};
};

} // namespace sonarin
