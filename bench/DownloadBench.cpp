// The worst update while the built program downloads and unpacks a song: beside another program that keeps writing to
// the same disk, on an idle disk, and for packages as large as the download limits let through.

#include "Records.h"
#include "SystemFigures.h"
#include "catalogue/Package.h"
#include "support/Player.h"
#include "support/Program.h"
#include "support/Served.h"
#include "support/TestServer.h"
#include "support/Zip.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <random>

namespace sonarin {
namespace {

/// The data folders, the writer's files and the packages share the build's disk, where a temporary folder may be in
/// memory.
const std::string disk = SONARIN_BUILD_DIR;

/// What must be free on it before the writer starts.
constexpr std::uintmax_t neededSpace = 10'000'000'000;

/// Longer than any of these benchmarks, which end the writer sooner.
constexpr int writerSeconds = 600;

/// What the rows of unpacking install, beside a writer and on an idle disk.
constexpr std::array songsInstalled = {"SceneLaguA1KuButuhKauDanDia", "SceneLaguE3Menabung", "SceneLaguC1AirMengalir"};
constexpr auto lastSong = static_cast<int>(songsInstalled.size()) - 1;

/// Another program that keeps writing large files to the disk while this lives.
class Writer {
public:
    /// Throws with what it said if it has stopped, as a full disk would make it.
    void check() const
    {
        if (const std::string said = program_.output(); !said.empty())
            throw std::runtime_error("The writer stopped: " + said);
    }

private:
    /// The disk, once it has been found to have room for the writer.
    static std::string roomyDisk()
    {
        if (std::filesystem::space(disk).available < neededSpace)
            throw std::runtime_error("Less than 10 GB is free on the build's disk");
        return disk;
    }

    test::TempDir folder_{roomyDisk()};
    test::Program program_{{folder_.path(), std::to_string(writerSeconds)}, "sonarin_disk_writer"};
};

/// From the tap on the song's tile until it is installed, in a program of its own. Throws if it is not installed.
void installSong(const SongRecord& song, benchmark::UserCounters& figures, std::vector<std::string> options = {})
{
    const test::TempDir data(disk);
    options.insert(options.end(), {"--headless", "--console=0", "--data", data.path()});
    test::Program program(options);
    test::Player player(std::bind_front(&test::Program::ask, &program));
    player.awaitMenu();
    player.openThemeOf(song);

    figures["dirty_mb"] = megabytesIn("/proc/meminfo", "Dirty:");
    program.ask("stats");
    player.download(song);
    if (!files::exists(data / fmt::format("files/{}/{}", song.path, package::marker)))
        throw std::runtime_error(song.codename + " was not installed");
    figures["worst_update_ms"] = *program.ask("stats")["worst_update_ms"].asDouble();
}

/// Runs `install` once, and turns a fault into the benchmark's error, so that the writer and the folders go with it.
void measure(benchmark::State& state, const std::function<void()>& install)
{
    for ([[maybe_unused]] auto _ : state) {
        try {
            install();
        } catch (const std::exception& fault) {
            return state.SkipWithError(fault.what());
        }
    }
}

void unpackingBesideAWriter(benchmark::State& state)
{
    const SongRecord song = recordOf(songsInstalled.at(state.range()));
    state.SetLabel(song.codename);
    measure(state, [&] {
        const Writer writer;
        installSong(song, state.counters);
        writer.check();
    });
}

void unpackingOnAnIdleDisk(benchmark::State& state)
{
    const SongRecord song = recordOf(songsInstalled.at(state.range()));
    state.SetLabel(song.codename);
    measure(state, [&] {
        ::sync();
        installSong(song, state.counters);
    });
}

/// Bytes that no layer below the file system can shrink.
std::string randomBytes(std::size_t size)
{
    static std::independent_bits_engine<std::mt19937, 8, unsigned> generator;
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

/// A song's marker, and as many files of that size in its folder.
test::ZipEntries filesOf(const std::string& songFolder, std::size_t count, std::size_t size)
{
    test::ZipEntries entries{{songFolder + '/' + package::marker, songFolder + '\n'}};
    for (std::size_t i = 0; i < count; ++i)
        entries.emplace_back(fmt::format("{}/gfx/{:05}.bin", songFolder, i), randomBytes(size));
    return entries;
}

/// The first of those songs, from a catalogue server whose package for it holds these files instead.
void unpackingLargePackage(benchmark::State& state, std::size_t count, std::size_t size)
{
    const SongRecord song = recordOf(songsInstalled.front());
    state.SetLabel(fmt::format("{:.1f} MiB in {} files", static_cast<double>(count * size) / (1 << 20), count));
    measure(state, [&] {
        const test::TempDir folder(disk);
        files::createDirectories(folder / "package");
        test::writeZip(folder / fmt::format("package/{}.zip", song.codename), filesOf(song.path, count, size));
        ::sync();
        const test::TestServer server([&](httplib::Server& routes) {
            routes.set_mount_point("/Rivar", folder / "package");
            routes.set_mount_point("/Rivar", test::served("Rivar"));
        });
        files::write(folder / "settings.json", fmt::format(R"({{"catalogue": {{"url": "{}"}}, "ca_file": "{}"}})",
                                                           server.url(), server.caFile()));
        installSong(song, state.counters, {"--settings", folder / "settings.json"});
    });
}

BENCHMARK(unpackingBesideAWriter)->DenseRange(0, lastSong)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(unpackingOnAnIdleDisk)->DenseRange(0, lastSong)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(unpackingLargePackage, manyFiles, 20'000, 1 << 10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(unpackingLargePackage, manyBytes, 24, 10 << 20)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace sonarin
