/*
 * Turns the command line into options, completes the settings, and runs the app inside an engine
 * until its loop ends. The settings must be complete before the engine is built, since it takes
 * the certificate file from them. An exception from any of these steps ends up in `main`, which
 * prints it and gives status 1.
 */
#include "app/SongApp.h"
#include "desktop/Allocator.h"
#include "desktop/Options.h"
#include "desktop/java/DesktopJava.h"
#include "desktop/services/LocalServices.h"
#include "engine/Engine.h"
#include "services/Settings.h"

#include <fmt/core.h>

#include <csignal>

namespace sonarin::desktop {
namespace {

void run(const Options& options)
{
    shareOneHeap();
    // A file-size limit fails the write that passes it, as a full disk would, rather than ending the program. A
    // virtual machine that hosts the library sees to this itself.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";

    if (options.settings)
        settings() = readSettings(*options.settings);
    // Declared before the engine and so destroyed after it: the servers still answer while the
    // engine shuts down.
    std::optional<LocalServices> localServices;
    // An empty catalogue address selects the local services, which then set the other service
    // addresses and the trusted certificate as well.
    if (settings().catalogue.url.empty())
        localServices.emplace(content / "server").applyTo(settings());

    Engine engine({
        .screen = options.screen,
        .assets = content / "assets",
        .data = std::filesystem::absolute(options.data),
        .caFile = settings().caFile,
        .headless = options.headless,
        .manualClock = options.manualClock,
        .seed = options.seed,
        .consolePort = options.consolePort,
        .onLifecycle = DesktopJava::onLifecycle,
    });
    // The engine must exist by now, and the app may call Java as soon as it is launched.
    DesktopJava::install();
    engine.launch(createApplication());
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
