#pragma once

#include "engine/window/Window.h"

namespace sonarin {

/// The app, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a window.
    virtual GlAttributes glAttributes() const { return {}; }

    /// Opens the window if there is none, and runs the first scene. False ends the program.
    virtual bool onLaunched() = 0;

    virtual void onBackground() {}
    virtual void onForeground() {}
};

} // namespace sonarin
