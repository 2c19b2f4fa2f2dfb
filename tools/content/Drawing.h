#pragma once

#include "content/Image.h"
#include "content/Sources.h"
#include "content/Variables.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <pugixml.hpp>

#include <string>

namespace sonarin::content {

/// An SVG source with its shared drawings inlined and its variables filled in. Its y axis points down.
class Drawing {
public:
    /// `overrides` hold over the variables that the root sets. Throws a `SourceError`.
    Drawing(Sources& sources, const Path& file, const Variables& overrides = {});

    /// The same for SVG that the tool has written; `file` is blamed for its faults.
    Drawing(Sources& sources, Path file, std::string_view text, const Variables& overrides);

    /// The `<svg>` element. What is changed below it shows in later renderings.
    pugi::xml_node root() const { return document_.document_element(); }

    /// What the element with this id covers, outline included, in pixels from the top left corner.
    Rect bounds(const std::string& id) const;

    Image render() const;

private:
    Size size() const;

    Path file_;
    pugi::xml_document document_;
};

} // namespace sonarin::content
