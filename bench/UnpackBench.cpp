// The largest sample package, unpacked into an empty folder by the app and by unzip.

#include "catalogue/Package.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace sonarin {
namespace {

bool byApp(std::string archive, std::string root)
{
    return package::unpack(archive, root);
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

void unpack(benchmark::State& state, bool (*unpacker)(std::string, std::string))
{
    const std::string archive =
        std::ranges::max(files::list(SONARIN_BUILD_DIR "/content/server/Rivar"), {}, files::size);
    // In a data folder of its own, whose drafts the app's unpacking uses.
    const test::TempDir folder;
    files::setRoots(folder.path(), folder.path());
    const std::string root = files::writablePath();
    for ([[maybe_unused]] auto _ : state) {
        if (!unpacker(archive, root))
            return state.SkipWithError("The package was not unpacked");
        state.PauseTiming();
        files::removeDirectory(root);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(files::size(archive)));
}

BENCHMARK_CAPTURE(unpack, byApp, byApp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(unpack, byUnzip, byUnzip)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace sonarin
