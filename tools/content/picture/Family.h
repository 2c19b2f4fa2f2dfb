#pragma once

#include "content/Sources.h"
#include "content/Variables.h"

#include <vector>

namespace sonarin::content {

/// One picture that is made from an SVG.
struct Variant {
    Path output; ///< Relative to the SVG's folder.
    Variables variables;
};

/// The pictures of "X.svg": those that "X.family" beside it lists, or else the one named after it.
std::vector<Variant> variantsOf(const Path& root, const Path& svg);

} // namespace sonarin::content
