#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"

namespace sonarin {

/// A picture made ready for drawing. Its transparent margins are cut off, so they cost neither memory nor time.
struct Bitmap {
    /// Any thread may prepare one.
    explicit Bitmap(Image whole);

    Size size;   ///< Of the whole picture.
    Rect kept;   ///< The part of the whole picture that `image` holds, in pixels from its top left corner.
    Image image; ///< Where a margin was cut off, one transparent pixel of it is left.
    bool opaque = false;
};

} // namespace sonarin
