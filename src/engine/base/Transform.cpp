/*
 * Builds, measures and inverts affine maps with y pointing up.
 */
#include "engine/base/Transform.h"

#include <cmath>
#include <numbers>

namespace sonarin {

Transform Transform::placement(Vec2 position, double degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const double radians = degrees * std::numbers::pi / 180;
    const double sine = std::sin(radians);
    const double cosine = std::cos(radians);
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const
{
    // Starts at the image of one corner and adds the negative parts of both edges. A 2 by 1
    // rectangle at the origin, turned by 90 degrees, has the edges (0, -2) and (1, 0), so its
    // bounds start at (0, -2) and measure 1 by 2.
    const Vec2 corner = (*this)({rect.x, rect.y});
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::inverse() const
{
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return std::nullopt;
    // This inverts the axes alone; the move came last, so it is undone first.
    const Transform turn{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    return turn * translation(-origin);
}

} // namespace sonarin
