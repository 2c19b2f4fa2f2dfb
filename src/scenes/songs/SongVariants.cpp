/*
 * Makes the two kinds of title sparkle: a preset goes through `swirling` for the settings they
 * share, and then each kind sets its own.
 */
#include "scenes/songs/SongVariants.h"

#include "services/Packaged.h"

namespace sonarin {
namespace {

/// What both kinds of sparkle set on their preset.
ParticleSettings swirling(ParticleSettings particles)
{
    particles.texture = packaged::sparkle;
    particles.blend = Blend::additive;
    // Slightly longer than the 1.25 s in which the scene moves the sparkle along the title.
    particles.duration = 1.3;
    particles.removeWhenDone = true;
    particles.angle.value = 180;
    particles.tangentialAcceleration = {-70};
    particles.startSpin = {-50};
    particles.startColor.value = ParticleSettings::white;
    particles.endColor.value = ParticleSettings::white;
    return particles;
}

} // namespace

TitleSparkle TitleSparkle::glow()
{
    ParticleSettings particles = swirling(ParticleSettings::sun());
    particles.spread = {5, 70};
    particles.speed.value = 50;
    particles.life.value = 0.25;
    return {particles, -30};
}

TitleSparkle TitleSparkle::burst(double rate, double inset)
{
    ParticleSettings particles = swirling(ParticleSettings::explosion());
    // Sparks live about a second, so roughly `rate` of them exist at once, with room for 500.
    particles.capacity = 500;
    particles.rate = rate;
    particles.speed.value = 100;
    particles.life.value = 1;
    return {particles, inset};
}

} // namespace sonarin
