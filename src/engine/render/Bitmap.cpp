/*
 * Turns a decoded image into a compact form that can be expanded again when its pixels are needed.
 * Construction first finds the rectangle worth keeping and the opaque rows at the bottom, then
 * packs the kept part of each row into two parallel lists, one of colours and one of run lengths.
 * Unpacking replays these lists in order.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <bit>

namespace sonarin {
namespace {

// A length is stored in one byte, so 600 equal pixels become runs of 255, 255 and 90.
constexpr std::size_t longestRun = UINT8_MAX;

Rect rectOf(int left, int top, int right, int bottom)
{
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

Rect withoutMargins(const Image& image)
{
    // The bounds start inside out, so an image with no visible pixel leaves `left` at or beyond
    // `right`.
    int left = image.width();
    int right = 0;
    int top = image.height();
    int bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        int first = 0;
        int end = image.width();
        while (first < end && image.at(first, y).a == 0)
            ++first;
        if (first == end)
            continue;
        // Needs no bound, since the pixel at `first` is visible and stops it.
        while (image.at(end - 1, y).a == 0)
            --end;
        // Visible columns 3 to 5 of 10 give `first` 3 and `end` 6, hence a kept range from 2 up
        // to, but not including, 7.
        left = std::min(left, std::max(first - 1, 0));
        right = std::max(right, std::min(end + 1, image.width()));
        top = std::min(top, std::max(y - 1, 0));
        // Rows come in rising order, so the last visible one decides.
        bottom = std::min(y + 2, image.height());
    }
    return left < right ? rectOf(left, top, right, bottom) : Rect{};
}

Rect solidRows(const Image& image)
{
    int top = image.height();
    while (top > 0 && std::ranges::all_of(image.row(top - 1), [](Color pixel) { return pixel.a == 255; }))
        --top;
    // Filtering lets the row above show in the first of them.
    return rectOf(0, top == 0 ? 0 : top + 1, image.width(), image.height());
}

} // namespace

Bitmap::Bitmap(const Image& whole)
    : size_{static_cast<double>(whole.width()), static_cast<double>(whole.height())}, kept_(withoutMargins(whole)),
      solid_(solidRows(whole))
{
    for (auto y = static_cast<int>(kept_.y); y < kept_.maxY(); ++y)
        pack(whole.row(y).subspan(static_cast<std::size_t>(kept_.x), static_cast<std::size_t>(kept_.width)));
    colors_.shrink_to_fit();
    lengths_.shrink_to_fit();
}

void Bitmap::pack(std::span<const Color> row)
{
    const auto bits = [](Color color) { return std::bit_cast<std::uint32_t>(color); }; // One comparison, not four.
    while (!row.empty()) {
        const std::size_t limit = std::min(row.size(), longestRun);
        std::size_t length = 1;
        while (length < limit && bits(row[length]) == bits(row.front()))
            ++length;
        colors_.push_back(row.front());
        lengths_.push_back(static_cast<std::uint8_t>(length));
        row = row.subspan(length);
    }
}

std::vector<Color> Bitmap::unpack() const
{
    std::vector<Color> pixels;
    // The runs cover each kept pixel exactly once, so this is the final size.
    pixels.reserve(static_cast<std::size_t>(kept_.width * kept_.height));
    for (std::size_t run = 0; run < colors_.size(); ++run)
        pixels.insert(pixels.end(), lengths_[run], colors_[run]);
    return pixels;
}

} // namespace sonarin
