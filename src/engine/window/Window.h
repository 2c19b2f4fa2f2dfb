#pragma once

#include "engine/window/Input.h"
#include "engine/window/Viewport.h"

#include <memory>
#include <optional>
#include <string>

namespace sonarin {

/// The bits that the drawing surface must have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

/// A window with an OpenGL ES 2 context, and the source of all input. Escape is the back key.
class Window {
public:
    enum class Notice { hidden, shown, closed };
    using Event = std::variant<Input, Notice>;

    /// A headless window is on no display but is really drawn. Throws `std::runtime_error` when there can be none.
    Window(const std::string& title, Size size, const GlAttributes& attributes, bool headless);
    ~Window();

    Viewport& viewport() { return viewport_; }

    std::optional<Event> nextEvent();

    /// Shows what has been drawn.
    void present();

private:
    struct Device;

    std::unique_ptr<Device> device_;
    Viewport viewport_;
};

} // namespace sonarin
