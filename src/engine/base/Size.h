#pragma once

#include "engine/base/Vec2.h"

namespace sonarin {

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    /// The point at the given fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 centre() const { return at({0.5, 0.5}); }

    friend constexpr bool operator==(Size, Size) = default;
};

} // namespace sonarin
