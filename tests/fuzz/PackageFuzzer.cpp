#include "catalogue/Package.h"
#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "fuzz/Fuzzer.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <filesystem>
#include <map>

namespace sonarin::test {
namespace {

namespace fs = std::filesystem;

/// Every file and folder below `folder`, by its path there: a file's content, or what else it is.
std::map<std::string, std::string> treeBelow(const std::string& folder)
{
    std::map<std::string, std::string> tree;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string path = entry->path().lexically_relative(folder);
        switch (entry->symlink_status(error).type()) {
        case fs::file_type::regular:
            tree[path] = "file " + files::read(entry->path()).value_or("unreadable");
            break;
        case fs::file_type::directory:
            tree[path] = "folder";
            break;
        default:
            tree[path] = "other";
        }
    }
    return tree;
}

/// In memory where the system has such a folder, which makes the fuzzer several times faster.
fs::path fastFolder()
{
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

/// Starts a shell that removes the folder once this process has ended, however it ends: libFuzzer leaves at an
/// interrupt, a termination or a fault without running any exit hook. The shell waits for the end of a pipe that only
/// this process holds, and ignores the signals that a terminal sends to the whole group.
bool removedAtTheEnd(std::string folder)
{
    std::array<int, 2> pipe{};
    if (pipe2(pipe.data(), O_CLOEXEC) != 0)
        return false;
    std::string shell = "/bin/sh";
    std::string command = "-c";
    std::string script = "trap '' INT TERM HUP; read -r _; exec rm -rf -- \"$0\"";
    const std::array<char*, 5> arguments{shell.data(), command.data(), script.data(), folder.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[0], STDIN_FILENO);
    pid_t shellProcess = 0;
    const int error = posix_spawn(&shellProcess, shell.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[0]);
    return error == 0; // The other end stays open until the process ends.
}

} // namespace

/// Unpacks the input over an installed song, which has a folder with a file, an empty folder and its marker.
void fuzz(std::string_view input)
{
    static const TempDir folder(fastFolder());
    static const bool swept = removedAtTheEnd(folder.path());
    assert(swept);
    static const bool rooted = files::setRoots(folder.path(), folder / "data");
    assert(rooted);
    const std::string root = files::writablePath();
    const std::string archive = root + "song.zip";
    files::removeDirectory(folder / "data");
    for (const std::string& file : {root + "Song/gfx/a.png", root + "Song/" + package::marker, archive})
        files::write(file, input);
    files::createDirectories(root + "Song/spine");
    files::createDirectories(folder / "data/drafts");
    const auto before = treeBelow(folder.path());

    const bool unpacked = package::unpack(archive, root, "Song");
    // The journal lets the logged error go, so that the input frees all it takes and no leak check follows it.
    journal::take();

    const auto after = treeBelow(folder.path());
    assert(std::ranges::all_of(after, [](const auto& entry) {
        return entry.first == "data" || entry.first == "data/drafts" || entry.first == "data/files" ||
               entry.first.starts_with("data/files/");
    }));
    assert(unpacked || after == before);
    // Beside the song's folder and the drafts, nothing changes.
    assert(std::ranges::all_of(after, [&](const auto& entry) {
        return entry.first.starts_with("data/files/Song/") || entry.first.starts_with("data/drafts/") ||
               (before.contains(entry.first) && before.at(entry.first) == entry.second);
    }));
    assert(std::ranges::all_of(before, [&](const auto& entry) { return after.contains(entry.first); }));
    assert(std::ranges::all_of(after, [](const auto& entry) {
        return fs::path(entry.first).filename() != package::marker || entry.second.starts_with("file ");
    }));
}

} // namespace sonarin::test
