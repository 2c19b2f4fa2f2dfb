#pragma once

#include "engine/Application.h"
#include "engine/base/Duration.h"
#include "engine/render/Image.h"
#include "engine/storage/DataFolderLock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sonarin {

class Console;
class DrawList;

/// Starts the devices, owns the window and runs the main loop. There is one at a time.
class Engine {
public:
    struct Options {
        Size screen{1366, 768}; ///< In pixels.
        std::string assets;     ///< The folder of the packaged assets.
        std::string data;       ///< Holds the writable folder "files/", the store and the lock. One program at a time.
        std::string caFile;     ///< Certificates to trust beside the system's.
        bool headless = false;  ///< No display, sound card or browser.
        bool manualClock = false;
        std::optional<std::uint32_t> seed;
        std::optional<std::uint16_t> consolePort; ///< The debug setting, for the application to act on.

        /// The host's own notice of going into the background (false) and coming back (true).
        std::function<void(bool foreground)> onLifecycle;
    };

    struct Statistics {
        int liveNodes = 0;
        std::size_t textureBytes = 0;
        int drawCalls = 0;
        Duration worstUpdate{}; ///< Since last asked.
    };

    /// This, `openWindow`, `openConsole` and `launch` throw `std::runtime_error` with one line for the user.
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const Options& options() const { return options_; }

    // For the application.

    static std::string appVersion();

    bool hasWindow() const { return stage_ != nullptr; }
    /// From now on there are a `sceneManager()` and sound.
    void openWindow(const std::string& title);
    void setFrameInterval(double seconds) { frameInterval_ = fromSeconds(seconds); }
    /// Shows the frame rate and the number of draw calls in a corner.
    void setStatisticsShown(bool shown);
    void openConsole(std::uint16_t port);

    /// The font of what the engine and its host write in the window.
    static constexpr const char* systemFont = "fonts/GROBOLD.ttf";
    void showMessageBox(const std::string& title, const std::string& text);

    // For the host.

    /// The application must live as long as the engine is driven.
    void launch(Application& application);
    /// Until the scene manager ends or the window is closed.
    void run();

    // What the main loop does, for the console and the tests to do by hand.

    /// Runs frames of `step` seconds without drawing them. No time at all still makes one frame.
    void advance(double seconds, double step = 1.0 / 60);
    void input(const Input& input);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void pressBack();
    void enterBackground();
    void enterForeground();

    /// Gathers the triangles of a frame without drawing them.
    const DrawList& batch();
    /// Draws a frame and shows it.
    void draw();
    /// Draws a frame and reads it back.
    Image screenshot();

    Statistics takeStatistics();

    /// When the frame under way began, be it a turn of the main loop, a step of `advance` or the launch; none between
    /// frames. What holds up the frame, such as a host's blocking call, may count its patience from it.
    std::optional<std::chrono::steady_clock::time_point> frameStart() const { return frameStart_; }

private:
    struct Stage;
    using Clock = std::chrono::steady_clock;

    void update(Duration elapsed);
    void enterNextScene();
    void handleEvents();
    void setInBackground(bool inBackground);
    void waitUntil(Clock::time_point time);

    Options options_;
    std::optional<DataFolderLock> dataLock_; ///< Taken first and let go last.
    Application* application_ = nullptr;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Console> console_;
    Duration frameInterval_ = fromSeconds(1.0 / 60);
    Clock::time_point lastFrame_;
    std::optional<Clock::time_point> frameStart_;
    Duration worstUpdate_{};
    bool inBackground_ = false;
};

Engine& engine();

} // namespace sonarin
