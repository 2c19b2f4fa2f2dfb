/*
 * Wraps given elements in a small SVG document and hands it to Drawing, to measure or to render
 * them.
 */
#include "content/song/Lettering.h"

#include "content/Xml.h"

#include <fmt/core.h>

#include <cmath>

namespace sonarin::content {

std::string Lettering::piece(std::string_view id, std::string_view style, std::string_view transform)
{
    pugi::xml_document document;
    const auto use = document.append_child("use");
    setAttribute(use, "href", fmt::format("common/lettering.svg#{}", id));
    setAttribute(use, "style", style);
    setAttribute(use, "transform", transform);
    // The node belongs to the local document, so its text must be taken before this returns.
    return textOf(use);
}

Rect Lettering::bounds(std::string_view elements, const Variables& variables) const
{
    // "all" is the id of the group that compose puts around the elements.
    return compose(elements, {0, 0, 1, 1}, 1, variables).bounds("all");
}

Image Lettering::render(std::string_view elements, const Rect& view, double scale, const Variables& variables) const
{
    return compose(elements, view, scale, variables).render();
}

Drawing Lettering::compose(std::string_view elements, const Rect& view, double scale, const Variables& variables) const
{
    // The size is in whole pixels, the view box in the elements' own units: a view of 200x100 at
    // scale 0.5 gives 100x50.
    const auto svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}"><g id="all">{}</g></svg>)",
                                 std::round(view.width * scale), std::round(view.height * scale), view.x, view.y,
                                 view.width, view.height, elements);
    return {sources_, blamed_, svg, variables};
}

} // namespace sonarin::content
