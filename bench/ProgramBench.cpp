// The built program from outside: its start and its memory, beside those of an empty window, and what run.sh adds.

#include "InTurn.h"
#include "Records.h"
#include "SystemFigures.h"
#include "scenes/songs/SongTable.h"
#include "support/Player.h"
#include "support/Program.h"
#include "support/Waiting.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace sonarin {
namespace {

double peakMegabytes(pid_t process)
{
    return megabytesIn(fmt::format("/proc/{}/status", process), "VmHWM:");
}

/// The program's start to its first frame, in turn with an empty window's, whose peak memory is kept too.
void startAgainstAnEmptyWindow(benchmark::State& state)
{
    const auto startProgram = [] {
        const test::TempDir data;
        std::optional<test::Program> program;
        return test::timeOf([&] {
            program.emplace(std::vector<std::string>{"--headless", "--console=0", "--data", data.path()});
            program->ask("help"); // The console is first served after the first frame.
        });
    };
    const auto startEmptyWindow = [&] {
        std::optional<test::Program> window;
        bool drawn = false;
        const auto time = test::timeOf([&] {
            window.emplace(std::vector<std::string>{}, "sonarin_empty_window");
            drawn = test::waitUntil([&] { return window->output().ends_with("drawn\n"); });
        });
        if (!drawn)
            throw std::runtime_error("No window was drawn");
        state.counters["window_peak_mb"] = peakMegabytes(window->id());
        return time;
    };
    inTurn(state, startProgram, startEmptyWindow);
}

void memoryOverAllSongs(benchmark::State& state)
{
    // On the real clock the program draws a frame whenever the console lets it.
    const auto letItDraw = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    for ([[maybe_unused]] auto _ : state) {
        const test::TempDir data;
        test::Program program({"--headless", "--console=0", "--data", data.path()});
        test::Player player(std::bind_front(&test::Program::ask, &program));
        player.awaitMenu();
        for (const Song& song : songTable()) {
            const SongRecord record = recordOf(song.score.name);
            player.openThemeOf(record);
            player.download(record);
            player.tap(test::Player::tileOf(record));
            program.ask("screenshot " + data / "title.png");
            player.playToThePanel(letItDraw);
            player.goHomeFromThePanel();
        }
        state.counters["peak_mb"] = peakMegabytes(program.id());
    }
}

void runScript(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        if (std::system("'" SONARIN_SOURCE_DIR "/run.sh' --help >/dev/null 2>&1") != 0)
            return state.SkipWithError("run.sh failed");
}

BENCHMARK(startAgainstAnEmptyWindow)
    ->Iterations(1)
    ->Repetitions(20)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverAllSongs)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(runScript)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
} // namespace sonarin
