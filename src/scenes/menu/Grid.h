#pragma once

#include "engine/base/Size.h"

namespace sonarin {

/// Cells that fill rows from the left, and the rows from the top.
struct Grid {
    Vec2 first; ///< The centre of the first cell.
    Size cell;
    int columns;

    constexpr Vec2 centreOf(int index) const
    {
        const int row = index / columns;
        return first + Vec2{cell.width * (index % columns), -cell.height * row};
    }
};

} // namespace sonarin
