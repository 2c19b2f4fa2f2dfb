/*
 * Moves, ages and culls particles, emits new ones and draws the survivors as textured squares. A
 * particle keeps the emitter's window position from its birth and an offset from that, so the
 * emitter can move on without dragging it along. The number alive stays within the capacity
 * reserved at construction.
 */
#include "engine/scene/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <numbers>

namespace sonarin {
namespace {

using Channels = ParticleSettings::Channels;

double vary(double value, double variance)
{
    return variance == 0 ? value : value + variance * rng::real(-1, 1);
}

double vary(const ParticleSettings::Varying<>& varying)
{
    return vary(varying.value, varying.variance);
}

Channels vary(const ParticleSettings::Varying<Channels>& varying)
{
    Channels channels{};
    for (std::size_t i = 0; i < channels.size(); ++i)
        channels[i] = vary(varying.value[i], varying.variance[i]);
    return channels;
}

Color between(const Channels& start, const Channels& end, double progress)
{
    const auto channel = [&](std::size_t i) {
        // Clamping follows mixing: a channel going from 1.4 to 0 is 0.7 at half life and becomes
        // 178.
        return static_cast<std::uint8_t>(255 * std::clamp(start[i] + (end[i] - start[i]) * progress, 0.0, 1.0));
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

// The texture name is read from settings_, as the parameter has been moved from; settings_ must
// therefore stay declared before frame_.
ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : settings_(std::move(settings)), frame_(textures::load(settings_.texture))
{
    particles_.reserve(settings_.capacity);
}

std::optional<Description> ParticleEmitter::describe() const
{
    return Description{.kind = "particles", .file = settings_.texture};
}

void ParticleEmitter::update(double seconds)
{
    for (Particle& particle : particles_) {
        const Vec2 offset = particle.offset;
        const double distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
        // At the place of birth there is no direction to circle in, so the push is zero instead of
        // a division by zero.
        const Vec2 tangent = distance > 0 ? Vec2{-offset.y, offset.x} / distance : Vec2{};
        particle.velocity += (settings_.gravity + tangent * particle.tangentialAcceleration) * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Culling first frees room for emit() and keeps age / life below 1 in draw().
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting())
        emit(seconds);
    elapsed_ += seconds;
    if (settings_.removeWhenDone && !emitting() && particles_.empty())
        removeFromParent();
}

void ParticleEmitter::emit(double seconds)
{
    // At a rate of 350, a step of 0.01 s owes 3.5: three are due now and the half is carried over.
    // A step that passes the duration counts only up to it, so elapsed_ must still exclude this
    // step.
    owed_ += settings_.rate * (settings_.duration ? std::min(seconds, *settings_.duration - elapsed_) : seconds);
    const int due = static_cast<int>(owed_);
    owed_ -= due;

    const Vec2 birthplace = toWindow().origin;
    // Particles beyond the free room are dropped, not owed, and one born without life still uses
    // up its turn.
    for (int i = std::min(due, settings_.capacity - static_cast<int>(particles_.size())); i > 0; --i)
        if (const Particle particle = makeParticle(birthplace); particle.life > 0)
            particles_.push_back(particle);
}

ParticleEmitter::Particle ParticleEmitter::makeParticle(Vec2 birthplace) const
{
    const double angle = vary(settings_.angle) * std::numbers::pi / 180;
    return {
        .birthplace = birthplace,
        .offset = {vary(0, settings_.spread.x), vary(0, settings_.spread.y)},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * vary(settings_.speed),
        .tangentialAcceleration = vary(settings_.tangentialAcceleration),
        .size = std::max(vary(settings_.size), 0.0),
        .spin = vary(settings_.startSpin),
        .startColor = vary(settings_.startColor),
        .endColor = vary(settings_.endColor),
        .life = vary(settings_.life),
    };
}

void ParticleEmitter::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    if (frame_.rect.empty())
        return;
    // Maps the frame to a square from -0.5 to 0.5, so that size is the edge length whatever the
    // picture's proportions.
    const Transform toUnitSquare{{1 / frame_.rect.width, 0}, {0, 1 / frame_.rect.height}, {-0.5, -0.5}};
    for (const Particle& particle : particles_) {
        const double progress = particle.age / particle.life;
        // Only the origin is fixed at birth; turning or scaling the emitter still affects
        // particles in flight.
        const Transform atBirth{toWindow.xAxis, toWindow.yAxis, particle.birthplace};
        const Transform flown =
            Transform::placement(particle.offset, particle.spin * (1 - progress), {particle.size, particle.size});
        list.addFrame(frame_, atBirth * flown * toUnitSquare,
                      between(particle.startColor, particle.endColor, progress) * tint, settings_.blend);
    }
}

} // namespace sonarin
