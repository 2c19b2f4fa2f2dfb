/*
 * Renders the pictures of a cut-up drawing one at a time, each trimmed to its ink. Everything is
 * gathered in one scaled group, whose measured bounds set the view, so sizes and positions come
 * out in scaled pixels. Showing and hiding goes through the display attribute, and between two
 * renderings all the pictures are hidden.
 */
#include "content/rig/Cutouts.h"

#include "content/Xml.h"

#include <fmt/format.h>

#include <cmath>

namespace sonarin::content {
namespace {

constexpr auto everything = "all-pieces";

void setShown(const Cutting::Picture& picture, bool shown)
{
    for (const pugi::xml_node element : picture.elements)
        setAttribute(element, "display", shown ? "inline" : "none");
}

void lookAt(Drawing& drawing, const Rect& view)
{
    setAttribute(drawing.root(), "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    setAttribute(drawing.root(), "width", fmt::to_string(view.width));
    setAttribute(drawing.root(), "height", fmt::to_string(view.height));
}

/// Whole pixels around what is shown, with room to spare. The view does not limit what is measured, and a small one
/// is quick.
Rect roughBounds(Drawing& drawing)
{
    constexpr double spare = 8;
    lookAt(drawing, {0, 0, 1, 1});
    const Rect ink = drawing.bounds(everything);
    // Ink from 2.4 with a width of 10.2 gives a view from -6 with a width of 27, so rounding takes
    // less than one pixel of the spare 8.
    return {std::floor(ink.x - spare), std::floor(ink.y - spare), std::ceil(ink.width + 2 * spare),
            std::ceil(ink.height + 2 * spare)};
}

/// The pixels that are not transparent, and a rim that keeps their edges smooth when the picture turns.
Rect inkOf(const Image& image)
{
    auto pixel = image.pixels().begin();
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (*pixel++ != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    // Ink in columns 10 to 12 gives a left edge of 9 and a width of 5: three of ink and one of rim
    // on each side. Without ink, right is still -1 and the rectangle is empty.
    return right < 0 ? Rect{} : Rect{left - 1.0, top - 1.0, right - left + 3.0, bottom - top + 3.0};
}

Cutout renderShown(Drawing& drawing)
{
    const Rect view = roughBounds(drawing);
    lookAt(drawing, view);
    const Image rough = drawing.render();
    const Rect ink = inkOf(rough);
    // A blank picture still yields a cutout, because cutouts are matched to pictures by position.
    if (ink.empty())
        return {Image({1, 1})};

    Image image({ink.width, ink.height});
    image.paint(rough, {-ink.x, -ink.y});
    return {std::move(image), {view.x + ink.x + ink.width / 2, view.y + ink.y + ink.height / 2}};
}

} // namespace

std::vector<Cutout> renderCutouts(Drawing& drawing, const Cutting& cutting, double scale)
{
    pugi::xml_node group = drawing.root().append_child("g");
    setAttribute(group, "id", everything);
    setAttribute(group, "transform", fmt::format("scale({})", scale));
    // The group is the last child, so moving the first one until the group is reached keeps the
    // drawing order. The nodes that the cutting holds stay valid when moved.
    while (drawing.root().first_child() != group)
        group.append_move(drawing.root().first_child());

    for (const Cutting::Slot& slot : cutting.slots)
        for (const Cutting::Picture& picture : slot.pictures)
            setShown(picture, false);

    std::vector<Cutout> cutouts;
    for (const Cutting::Slot& slot : cutting.slots)
        for (const Cutting::Picture& picture : slot.pictures) {
            setShown(picture, true);
            cutouts.push_back(renderShown(drawing));
            setShown(picture, false);
        }
    return cutouts;
}

} // namespace sonarin::content
