#pragma once

#include "content/Drawing.h"
#include "content/rig/Cutting.h"

namespace sonarin::content {

/// One picture of a drawing, rendered alone and trimmed to a transparent rim of one pixel.
struct Cutout {
    Image image;
    Vec2 centre; ///< In pixels from the drawing's origin, with y pointing down.
};

/// Renders the pictures of `cutting`, slot by slot, `scale` times as large as drawn. It uses the drawing up.
std::vector<Cutout> renderCutouts(Drawing& drawing, const Cutting& cutting, double scale);

} // namespace sonarin::content
