// The largest sample package, unpacked into an empty folder by the app and by unzip in turn.

#include "InTurn.h"
#include "catalogue/Package.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace sonarin {
namespace {

bool byApp(std::string archive, std::string root)
{
    // The song's folder is its scene's name, which the codename that names the package follows.
    return package::unpack(archive, root, "SceneLagu" + std::filesystem::path(archive).stem().string());
}

bool byUnzip(std::string archive, std::string root)
{
    std::string program = "unzip";
    std::string quietlyInto = "-qd";
    const std::array<char*, 5> arguments{program.data(), quietlyInto.data(), root.data(), archive.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

void unpackAgainstUnzip(benchmark::State& state)
{
    const std::string archive =
        std::ranges::max(files::list(SONARIN_BUILD_DIR "/content/server/Rivar"), {}, files::size);
    // In a data folder of its own, whose drafts the app's unpacking uses, on the build's disk: a temporary folder may
    // be in memory, or among the files that other programs make and remove.
    const test::TempDir folder(SONARIN_BUILD_DIR);
    files::setRoots(folder.path(), folder.path());
    const std::string root = files::writablePath();
    const auto by = [&](bool (*unpacker)(std::string, std::string)) -> Go {
        return [=] {
            // Nothing that the other side wrote is left for the app's syncing to wait for.
            ::sync();
            bool unpacked = false;
            const auto time = test::timeOf([&] { unpacked = unpacker(archive, root); });
            if (!unpacked)
                throw std::runtime_error("The package was not unpacked");
            files::removeDirectory(root);
            return time;
        };
    };
    inTurn(state, by(byApp), by(byUnzip));
}

// Few goes: ext4 without a journal keeps the inodes of removed files out of use for a minute or more, and a run that
// makes many thousands of them slows the app's side of the next.
BENCHMARK(unpackAgainstUnzip)
    ->Iterations(1)
    ->Repetitions(15)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sonarin
