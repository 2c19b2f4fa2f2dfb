/*
 * Lays rectangles out on a page by trying a range of widths and keeping the layout with the
 * smallest area. The tallest are placed first, and one order serves each attempt, so attempts
 * differ only in the width allowed.
 */
#include "content/rig/Packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace sonarin::content {
namespace {

constexpr int longestSide = 2048;

/// Each rectangle in turn takes the highest free spot, at the left edge or beside one that is already placed.
std::optional<Packing> packWithin(double width, const std::vector<Size>& sizes, const std::vector<std::size_t>& order)
{
    Packing packing{.page = {Packing::gap, Packing::gap}, .places = std::vector<Rect>(sizes.size())};
    std::vector<Rect> taken; // Each with the gap to its right and below it.
    std::vector<double> columns{Packing::gap};
    for (const std::size_t index : order) {
        std::optional<Rect> best;
        for (const double x : columns) {
            // The spot starts at the top and drops below whatever overlaps it sideways, so a hole
            // above a lower piece is never filled. A first piece of 10x20 goes to (2, 2), makes
            // the page 14x24 and opens a column at 14.
            Rect spot{x, Packing::gap, sizes[index].width + Packing::gap, sizes[index].height + Packing::gap};
            for (const Rect& other : taken)
                if (other.x < spot.maxX() && spot.x < other.maxX())
                    spot.y = std::max(spot.y, other.maxY());
            if (spot.maxX() <= width && spot.maxY() <= longestSide && (!best || spot.y < best->y))
                best = spot;
        }
        // One piece without a spot rules out this width, though another may still do.
        if (!best)
            return std::nullopt;
        taken.push_back(*best);
        columns.push_back(best->maxX());
        packing.places[index] = {best->x, best->y, sizes[index].width, sizes[index].height};
        packing.page = {std::max(packing.page.width, best->maxX()), std::max(packing.page.height, best->maxY())};
    }
    return packing;
}

} // namespace

Packing pack(const std::vector<Size>& sizes)
{
    std::vector<std::size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t index) { return sizes[index].height; });

    const auto area = [](const Packing& packing) { return packing.page.width * packing.page.height; };
    std::optional<Packing> best;
    // The width is only a limit, as the page shrinks to what was placed. Equal areas keep the
    // earlier, wider attempt.
    for (int width = longestSide; width > 0; width -= 64)
        if (auto packing = packWithin(width, sizes, tallestFirst); packing && (!best || area(*packing) < area(*best)))
            best = std::move(packing);
    if (!best)
        throw std::runtime_error("the pieces do not fit on a page of 2048x2048");
    return *best;
}

} // namespace sonarin::content
