#pragma once

#include "content/Sources.h"
#include "content/Variables.h"

#include <pugixml.hpp>

#include <string_view>

namespace sonarin::content {

/// Turns the SVG `text` of `file` into one that stands alone: each `<use>` is a group with a copy of what it names,
/// and each variable is its value. `overrides` hold over the variables that the root sets. Throws a `SourceError`.
pugi::xml_document expand(Sources& sources, const Path& file, std::string_view text, const Variables& overrides);

} // namespace sonarin::content
