/*
 * Fills a layer's rectangle with one tint, or with four corner colours mixed along a direction.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/DrawList.h"

#include <cmath>

namespace sonarin {

ColorLayer::ColorLayer(Color color)
{
    setColor(color);
    // setColor leaves the alpha alone.
    setOpacity(color.a);
}

void ColorLayer::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    list.addRect({contentRect(), toWindow}, tint);
}

GradientLayer::GradientLayer(Color from, Color to, Vec2 direction, Size size)
    : from_(from), to_(to), direction_(direction / (std::abs(direction.x) + std::abs(direction.y)))
{
    setContentSize(size);
}

void GradientLayer::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    // Corners count from -1 to 1. Direction (1, 1) is stored as (0.5, 0.5), so the lower left
    // mixes at 0, the upper right at 1 and the others at 0.5.
    const auto corner = [&](double x, double y) {
        return Color::mix(from_, to_, (1 + direction_.x * x + direction_.y * y) / 2) * tint;
    };
    list.addRect({contentRect(), toWindow}, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

} // namespace sonarin
