#pragma once

#include "engine/scene/Scene.h"
#include "engine/window/Viewport.h"

namespace sonarin {

/// Runs one scene at a time, two during a fade, and an overlay above them. There is one, owned by the engine.
class SceneManager {
public:
    explicit SceneManager(Viewport& viewport);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void setDesignResolution(Size design, ResolutionPolicy policy) { viewport_.setDesignResolution(design, policy); }
    /// The window's size in design units.
    Size winSize() const { return viewport_.design(); }
    double pixelsPerUnit() const { return viewport_.pixelsPerUnit(); }

    /// The scene enters as soon as the present frame or input has been dealt with: at once, or at the start of a fade
    /// through black during which both scenes run and only the overlay takes input. It takes the place of a scene that
    /// is still on its way.
    /// Without a scene, nothing happens.
    void replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds = 0);

    /// The scene that entered last; null before the first.
    Scene* runningScene() const { return current_.get(); }

    /// For message boxes and the like. It is drawn above the scenes, is touched first and is never paused.
    Scene& overlay() { return overlay_; }

    /// Calls the function at once and then every `seconds`, whatever scene is running.
    void every(double seconds, const std::function<void()>& function);

    /// Actions and scheduled calls stop; the picture stays.
    void pause() { paused_ = true; }
    bool paused() const { return paused_; }

    /// While drawing is stopped there are no frames, and the time that passes does not count.
    void stopDrawing() { drawing_ = false; }
    void startDrawing() { drawing_ = true; }
    bool drawing() const { return drawing_; }

    /// Ends the main loop.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    // For the engine.

    void runFrame(Duration length);
    void handle(const Input& input);
    /// Lets the scene enter that was given to `replaceScene`; false when there is none.
    bool enterNextScene();
    void render(DrawList& list);

private:
    Scene* shownScene() const;

    Viewport& viewport_;
    std::unique_ptr<Scene> leaving_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> next_;
    Duration fade_{};
    Duration nextFade_{};
    Scene overlay_;
    Scene timers_;
    bool paused_ = false;
    bool drawing_ = true;
    bool ended_ = false;
};

/// It exists from the moment the engine's window is open.
SceneManager& sceneManager();

} // namespace sonarin
