/*
 * Packs sixty rectangles of mixed sizes and checks that they keep their distance, stay on the page
 * and fill most of it.
 */
#include "content/rig/Packing.h"

#include <gtest/gtest.h>

namespace sonarin::content {
namespace {

TEST(Packing, KeepsPiecesApartAndWastesLittle)
{
    std::vector<Size> sizes;
    double area = 0;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 20 to 169 and heights from 20 to 129; for i = 5 the size is 55 by 65.
        sizes.push_back({20.0 + i * 37 % 150, 20.0 + i * 53 % 110});
        area += sizes.back().width * sizes.back().height;
    }

    const auto [page, places] = pack(sizes);

    for (const Rect& place : places) {
        const Rect padded{place.x - 2, place.y - 2, place.width + 4, place.height + 4};
        EXPECT_EQ(padded.intersection({0, 0, page.width, page.height}), padded);
        // The one place that meets the padded rectangle is the piece itself.
        EXPECT_EQ(std::ranges::count_if(places, [&](const Rect& other) { return !other.intersection(padded).empty(); }),
                  1);
    }
    EXPECT_GT(area / (page.width * page.height), 0.75);
    EXPECT_THROW(pack({{3000, 10}}), std::runtime_error);
}

} // namespace
} // namespace sonarin::content
