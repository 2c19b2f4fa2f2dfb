#pragma once

#include "engine/Engine.h"
#include "engine/base/Journal.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sonarin {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

} // namespace sonarin

namespace sonarin::test {

/// Runs the real engine, headless and on the manual clock, on the built assets and an empty data folder.
class EngineTest : public testing::Test {
protected:
    /// May be changed until the engine is started.
    Engine::Options options = defaultOptions();

    /// Starts the engine without an application: it has a window, one pixel to a unit, and no scene.
    void startEngine();

    /// Starts the engine and launches the application.
    void launch(std::unique_ptr<Application> application);

    /// Lets the scene enter at once.
    static void enter(std::unique_ptr<Scene> scene);

    /// Starts the engine if need be, and gives the layer of a new, empty scene that has entered.
    Layer& emptyLayer();

    static void advance(double seconds, double step = 1.0 / 60) { engine().advance(seconds, step); }

    /// The class name of the running scene's layer.
    static std::string sceneName() { return sceneManager().runningScene()->layerName(); }

    template <typename T>
    static T& runningLayer()
    {
        return dynamic_cast<T&>(*sceneManager().runningScene()->childByTag(Scene::layerTag));
    }

    /// The running scene's nodes whose file or text ends in `ending`, in drawing order.
    static std::vector<NodeInfo> nodes(std::string_view ending = {});

    /// The first of those. Without one the test fails.
    static NodeInfo node(std::string_view ending);
    /// Its place in the drawing order.
    static std::ptrdiff_t depthOf(std::string_view ending);

    /// The texts of the journal's entries of one kind, since that kind was last asked for.
    std::vector<std::string> take(journal::Kind kind);

    /// The arguments of each call of that Java method since the calls were last asked for, as in "(true)".
    std::vector<std::string> javaCalls(const std::string& method);

    /// Draws a frame and gives the pixel at a point counted from the lower left corner.
    static Color pixel(int x, int y);

    const TempDir& dataDir() const { return data_; }
    static std::string writable(const std::string& path) { return files::writablePath() + path; }

private:
    static Engine::Options defaultOptions();
    void createEngine();

    TempDir data_;
    std::unique_ptr<Application> application_;
    std::optional<Engine> engine_;
    std::vector<journal::Entry> journal_;
};

/// For `EXPECT_TRUE(isNear(...))`.
testing::AssertionResult isNear(Vec2 actual, Vec2 expected, double tolerance = 0.01);
testing::AssertionResult isNear(Color actual, Color expected, int tolerance = 2);

} // namespace sonarin::test
