#pragma once

#include "engine/scene/Layer.h"

namespace sonarin {

/// A layer filled with one colour, whose alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;
};

/// A layer whose colour runs from one side to the other, along a direction.
class GradientLayer : public Layer {
public:
    GradientLayer(Color from, Color to, Vec2 direction, Size size);

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    Color from_;
    Color to_;
    Vec2 direction_;
};

} // namespace sonarin
