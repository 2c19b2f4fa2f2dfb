#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <vector>

namespace sonarin::content {

/// Rectangles laid out on one page, apart from each other and from its edges.
struct Packing {
    static constexpr double gap = 2;

    Size page;
    std::vector<Rect> places; ///< In the order of the sizes.
};

/// Tries pages of many widths and gives the smallest; throws if none fits a texture.
Packing pack(const std::vector<Size>& sizes);

} // namespace sonarin::content
