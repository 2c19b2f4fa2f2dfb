#pragma once

#include "engine/base/Vec2.h"

#include <algorithm>

namespace sonarin {

/// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double maxX() const { return x + width; }
    constexpr double maxY() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    /// What both cover; empty when they do not meet.
    constexpr Rect intersection(const Rect& other) const
    {
        const double left = std::max(x, other.x);
        const double bottom = std::max(y, other.y);
        return {left, bottom, std::min(maxX(), other.maxX()) - left, std::min(maxY(), other.maxY()) - bottom};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace sonarin
