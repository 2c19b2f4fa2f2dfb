/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the engine's own.
 * The constructor starts SDL, asks for the context's attributes, and then makes the window and the
 * context, throwing at the first of these that fails. After that nextEvent() drains SDL's queue,
 * keeping the viewport's screen size current, and present() ends each frame.
 */
#include "engine/window/Window.h"

#include "engine/base/Handle.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace sonarin {
namespace {

[[noreturn]] void fail(std::string_view what)
{
    // SDL keeps only its latest error, so no other SDL call may come between the failure and this.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

class VideoSystem {
public:
    // The headless hint overrides even a driver named in the environment, while the other one
    // gives way to it. Hints for the driver count only if they are set before the video subsystem
    // starts.
    explicit VideoSystem(bool headless)
    {
        // Left to choose, SDL would fall back on a driver that shows nothing. Wayland's library complains aloud
        // when it is tried in vain.
        if (headless)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,Android");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(subsystems) != 0)
            fail("no display (--headless needs none)");
    }
    // SDL counts the starts of a subsystem, so each start needs just one quit. A copy would quit a
    // second time, and is therefore forbidden.
    ~VideoSystem() { SDL_QuitSubSystem(subsystems); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

private:
    static constexpr Uint32 subsystems = SDL_INIT_VIDEO | SDL_INIT_SENSOR;
};

// Must run before the window is created, because SDL chooses the window's pixel format from these
// attributes.
void requestContext(const GlAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

// Gives the first accelerometer found, or null, in which case the window works but no
// `Acceleration` arrives. SDL sends updates only for a sensor that is open.
SDL_Sensor* openAccelerometer()
{
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(i);
    return nullptr;
}

// Neither side is ever less than 1, since translate() and the viewport divide by them.
Size sizeBy(void (*query)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

// Other window events, such as a change of size, give nothing here; nextEvent() has already read
// the new size by then.
std::optional<Window::Event> noticeOf(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return Window::Notice::hidden;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return Window::Notice::shown;
    default:
        return std::nullopt;
    }
}

} // namespace

// Members are destroyed from the last to the first: the sensor, the context and the window go
// while SDL still runs, and `video` quits it after them.
struct Window::Device {
    explicit Device(bool isHeadless) : headless(isHeadless), video(isHeadless) {}

    /// Fingers arrive as the mouse's left button.
    std::optional<Event> translate(const SDL_Event& event, const Viewport& viewport) const
    {
        // The mouse is reported in window points from the top left, but the viewport works in
        // pixels from the lower left, and on a dense display the two differ in scale. A fraction
        // of the window serves both: (200, 150) in a window of 800 by 600 becomes (0.25, 0.75).
        const auto touch = [&](Touch::Phase phase, int x, int y) {
            const Size points = sizeBy(SDL_GetWindowSize, window.get());
            return Touch{phase, viewport.toDesign(viewport.screen().at({x / points.width, 1 - y / points.height}))};
        };
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return touch(event.button.state == SDL_PRESSED ? Touch::Phase::began : Touch::Phase::ended, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION:
            // A mouse that moves with no button held is no touch, so each `moved` belongs to a
            // press.
            if ((event.motion.state & SDL_BUTTON_LMASK) == 0)
                return std::nullopt;
            return touch(Touch::Phase::moved, event.motion.x, event.motion.y);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key held down gives one press, not a stream of them.
            if (event.key.repeat != 0)
                return std::nullopt;
            const bool isBack = event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK;
            return KeyChange{isBack ? Key::back : Key::other, event.key.state == SDL_PRESSED};
        }
        case SDL_SENSORUPDATE:
            return Acceleration{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]};
        case SDL_WINDOWEVENT:
            return noticeOf(event.window);
        case SDL_QUIT:
            return Notice::closed;
        default:
            return std::nullopt;
        }
    }

    bool headless;
    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    Handle<SDL_Sensor, SDL_SensorClose> accelerometer;
};

Window::Window(const std::string& title, Size size, const GlAttributes& attributes, bool headless)
    : device_(std::make_unique<Device>(headless)), viewport_(size)
{
    requestContext(attributes);
    device_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           static_cast<int>(size.width), static_cast<int>(size.height),
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!device_->window)
        fail("cannot open a window");
    // Also makes the context current, which the swap interval below needs.
    device_->context.reset(SDL_GL_CreateContext(device_->window.get()));
    if (!device_->context)
        fail("no OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    device_->accelerometer.reset(openAccelerometer());
    // The real size in pixels may differ from the size asked for. The design size stays as asked
    // until setDesignResolution() is called.
    viewport_.setScreen(sizeBy(SDL_GL_GetDrawableSize, device_->window.get()));
}

// Defined here because the `unique_ptr` can only destroy a `Device` whose full type is known.
Window::~Window() = default;

// Events that mean nothing to the engine are passed over, so an empty result says that the queue
// is drained.
std::optional<Window::Event> Window::nextEvent()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_WINDOWEVENT)
            viewport_.setScreen(sizeBy(SDL_GL_GetDrawableSize, device_->window.get()));
        if (auto translated = device_->translate(event, viewport_))
            return translated;
    }
    return std::nullopt;
}

void Window::present()
{
    if (device_->headless)
        glFinish(); // There is nothing to swap, and so nothing else that makes the device draw.
    else
        SDL_GL_SwapWindow(device_->window.get());
}

} // namespace sonarin
