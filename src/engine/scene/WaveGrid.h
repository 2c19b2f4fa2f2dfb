#pragma once

#include "engine/scene/Node.h"

namespace sonarin {

/// Bends the pictures of its descendants by a grid that lies over the window.
class WaveGrid : public Node {
public:
    struct Waves {
        int tiles = 5; ///< Across and up.
        int count = 1;
        double amplitude = 0;
        bool horizontal = true;
        bool vertical = true;
    };

    WaveGrid() { enableEffects(); }

    /// The action, for a wave grid, that rolls the waves through it.
    static Action wave(double seconds, const Waves& waves);

protected:
    void affectDescendants(Effects& effects) const override;

private:
    Vec2 bend(Vec2 point) const;

    Waves waves_;
    double phase_ = 0;
};

} // namespace sonarin
