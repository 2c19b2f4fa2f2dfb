#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "skeleton/NameOrder.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin {

/// Where a skeleton's pictures lie on its picture files.
struct Atlas {
    struct Page {
        std::string file; ///< Relative to the atlas's folder, which it never leaves.
        Size size;
    };

    struct Region {
        std::size_t page = 0;
        Rect pixels; ///< From the page's top left corner.
    };

    std::vector<Page> pages;
    std::map<std::string, Region, NameOrder> regions;

    /// Reads the text of an ".atlas" file; throws `FormatError`.
    static Atlas parse(std::string_view text);
};

} // namespace sonarin
