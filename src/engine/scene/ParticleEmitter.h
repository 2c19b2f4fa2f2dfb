#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleSettings.h"

namespace sonarin {

/// Emits particles from its position. They stay where they were born when it moves on.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(ParticleSettings settings);

    std::optional<Description> describe() const override;

protected:
    void update(double seconds) override;
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    struct Particle {
        Vec2 birthplace; ///< Where the emitter was in the window.
        Vec2 offset;
        Vec2 velocity;
        double tangentialAcceleration;
        double size;
        double spin;
        ParticleSettings::Channels startColor;
        ParticleSettings::Channels endColor;
        double life;
        double age = 0;
    };

    bool emitting() const { return !settings_.duration || elapsed_ < *settings_.duration; }
    void emit(double seconds);
    Particle makeParticle(Vec2 birthplace) const;

    ParticleSettings settings_;
    SpriteFrame frame_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    double owed_ = 0; ///< The part of a particle that was due but not yet emitted.
};

} // namespace sonarin
