#include "desktop/Options.h"
#include "engine/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneManager.h"

#include <fmt/core.h>

namespace sonarin::desktop {
namespace {

class EmptyApp : public Application {
public:
    bool onLaunched() override
    {
        engine().openWindow("Sonarin");
        if (const auto port = engine().options().consolePort)
            engine().openConsole(*port);
        sceneManager().replaceScene(Scene::of(std::make_unique<Layer>()));
        return true;
    }
};

void run(const Options& options)
{
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    Engine engine({
        .screen = options.screen,
        .assets = content / "assets",
        .data = std::filesystem::absolute(options.data),
        .headless = options.headless,
        .manualClock = options.manualClock,
        .seed = options.seed,
        .consolePort = options.consolePort,
    });
    EmptyApp app;
    engine.launch(app);
    engine.run();
}

} // namespace
} // namespace sonarin::desktop

int main(int argc, char** argv)
{
    try {
        const auto parsed = sonarin::desktop::parseOptions(argc, argv);
        if (const int* status = std::get_if<int>(&parsed))
            return *status;
        sonarin::desktop::run(std::get<sonarin::desktop::Options>(parsed));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sonarin: {}\n", error.what());
        return 1;
    }
}
