#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace sonarin {

/// Draws a draw list with OpenGL ES 2, in the context that is current.
class Renderer {
public:
    /// Throws `std::runtime_error` when the device cannot run the shaders.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the screen to black and draws the list into `area`, given in pixels.
    void draw(const DrawList& list, const Rect& area);

    /// What has been drawn and not yet shown.
    static Image readPixels(Size screen);

private:
    unsigned program_;
    unsigned buffer_ = 0;
    Texture white_;
};

} // namespace sonarin
