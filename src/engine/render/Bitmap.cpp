#include "engine/render/Bitmap.h"

#include <algorithm>

namespace sonarin {

Bitmap::Bitmap(Image whole) : size{static_cast<double>(whole.width()), static_cast<double>(whole.height())}
{
    int left = whole.width();
    int right = 0;
    int top = whole.height();
    int bottom = 0;
    for (int y = 0; y < whole.height(); ++y) {
        int first = 0;
        int end = whole.width();
        while (first < end && whole.at(first, y).a == 0)
            ++first;
        if (first == end)
            continue;
        while (whole.at(end - 1, y).a == 0)
            --end;
        left = std::min(left, std::max(first - 1, 0));
        right = std::max(right, std::min(end + 1, whole.width()));
        top = std::min(top, std::max(y - 1, 0));
        bottom = std::min(y + 2, whole.height());
    }
    if (left >= right)
        return;

    kept = {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
    const bool hasMargins = Size{kept.width, kept.height} != size;
    opaque = !hasMargins && std::ranges::all_of(whole.pixels(), [](Color pixel) { return pixel.a == 255; });
    image = hasMargins ? whole.cropped(left, top, right - left, bottom - top) : std::move(whole);
}

} // namespace sonarin
