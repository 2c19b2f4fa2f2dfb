#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <optional>

namespace sonarin {

/// An affine map from one plane to another, given by where it puts the two unit axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform translation(Vec2 offset) { return {.origin = offset}; }

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform placement(Vec2 position, double degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;

    /// None when the map squashes the plane flat.
    std::optional<Transform> inverse() const;

    /// The map that applies `inner` first.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        const auto turn = [&](Vec2 axis) { return outer.xAxis * axis.x + outer.yAxis * axis.y; };
        return {turn(inner.xAxis), turn(inner.yAxis), outer(inner.origin)};
    }
};

} // namespace sonarin
