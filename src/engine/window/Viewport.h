#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace sonarin {

enum class ResolutionPolicy {
    fixedHeight, ///< The design height is kept and the width follows the screen's shape.
    showAll,     ///< The whole design size is shown, with bars beside it where the screen has another shape.
};

/// Where the design area lies on the screen. A screen that changes its size keeps its design area, letterboxed.
class Viewport {
public:
    explicit Viewport(Size screen) : screen_(screen), design_(screen) {}

    void setDesignResolution(Size design, ResolutionPolicy policy);
    void setScreen(Size screen) { screen_ = screen; }

    Size screen() const { return screen_; }
    Size design() const { return design_; }
    double pixelsPerUnit() const;

    /// The pixels that show the design area.
    Rect area() const;

    /// `pixel` counts from the screen's lower left corner.
    Vec2 toDesign(Vec2 pixel) const;

private:
    Size screen_;
    Size design_;
};

} // namespace sonarin
