#pragma once

#include "content/Drawing.h"

#include <string>

namespace sonarin::content {

/// Draws SVG elements that the tool composes from the pieces of "common/lettering.svg".
class Lettering {
public:
    /// `blamed` is named when something cannot be drawn.
    Lettering(Sources& sources, Path blamed) : sources_(sources), blamed_(std::move(blamed)) {}

    /// The element that places a piece, with the given declarations as its style.
    static std::string piece(std::string_view id, std::string_view style = "", std::string_view transform = "");

    /// What the elements cover.
    Rect bounds(std::string_view elements, const Variables& variables = {}) const;

    /// A picture of what the elements have within `view`.
    Image render(std::string_view elements, const Rect& view, double scale, const Variables& variables = {}) const;

private:
    Drawing compose(std::string_view elements, const Rect& view, double scale, const Variables& variables) const;

    Sources& sources_;
    Path blamed_;
};

} // namespace sonarin::content
