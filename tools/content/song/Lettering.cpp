#include "content/song/Lettering.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace sonarin::content {

std::string Lettering::piece(std::string_view id, std::string_view style, std::string_view transform)
{
    pugi::xml_document document;
    auto use = document.append_child("use");
    use.append_attribute("href") = fmt::format("common/lettering.svg#{}", id).c_str();
    use.append_attribute("style") = std::string(style).c_str();
    use.append_attribute("transform") = std::string(transform).c_str();
    std::ostringstream text;
    use.print(text, "", pugi::format_raw);
    return text.str();
}

Rect Lettering::bounds(std::string_view elements, const Variables& variables) const
{
    return compose(elements, {0, 0, 1, 1}, 1, variables).bounds("all");
}

Image Lettering::render(std::string_view elements, const Rect& view, double scale, const Variables& variables) const
{
    return compose(elements, view, scale, variables).render();
}

Drawing Lettering::compose(std::string_view elements, const Rect& view, double scale, const Variables& variables) const
{
    const auto svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}"><g id="all">{}</g></svg>)",
                                 std::round(view.width * scale), std::round(view.height * scale), view.x, view.y,
                                 view.width, view.height, elements);
    return {sources_, blamed_, svg, variables};
}

} // namespace sonarin::content
