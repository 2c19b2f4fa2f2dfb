/*
 * Fits the design area into the screen at one scale for both axes, centres it and maps pixels back
 * into it.
 */
#include "engine/window/Viewport.h"

#include <cmath>

namespace sonarin {

void Viewport::setDesignResolution(Size design, ResolutionPolicy policy)
{
    design_ = design;
    // A 1920 by 1080 screen and a design height of 768 give 1365.33, so 1366. That leaves 0.53
    // pixels spare in height, which area() counts as no bar.
    if (policy == ResolutionPolicy::fixedHeight)
        design_.width = std::ceil(screen_.width * design.height / screen_.height);
}

double Viewport::pixelsPerUnit() const
{
    return std::min(screen_.width / design_.width, screen_.height / design_.height);
}

Rect Viewport::area() const
{
    // A design width is rounded to a whole unit, which must not leave a hairline of a bar.
    const double scale = pixelsPerUnit();
    const auto bar = [scale](double screen, double design) {
        const double spare = screen - design * scale;
        return spare <= scale ? 0 : std::round(spare / 2);
    };
    const Vec2 bars{bar(screen_.width, design_.width), bar(screen_.height, design_.height)};
    return {bars.x, bars.y, screen_.width - 2 * bars.x, screen_.height - 2 * bars.y};
}

Vec2 Viewport::toDesign(Vec2 pixel) const
{
    // A pixel in a bar gives a fraction below 0 or above 1.
    const Rect shown = area();
    return design_.at({(pixel.x - shown.x) / shown.width, (pixel.y - shown.y) / shown.height});
}

} // namespace sonarin
