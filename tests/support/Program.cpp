/*
 * Starts a program of the build as a child process and lets a test follow it by two ways: a file
 * in a temporary folder that gathers its output, and a TCP connection to its console. The child is
 * reaped in `ended`, which keeps the status for `exitStatus`, for the wait in `connectToConsole`
 * and for the destructor. The first `ask` finds the console's port in the output, and later ones
 * reuse that connection.
 */
#include "support/Program.h"

#include "engine/storage/Files.h"
#include "support/Connect.h"
#include "support/Waiting.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace sonarin::test {
namespace {

void require(bool condition, const std::string& fault)
{
    if (!condition)
        throw std::runtime_error(fault);
}

} // namespace

Program::Program(const std::vector<std::string>& options, const std::string& name,
                 const std::vector<std::string>& environment)
{
    std::vector<std::string> words{"env"};
    // `env` takes its "-u" options before the assignments, so `environment` can still give one of
    // these variables a new value.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        words.insert(words.end(), {"-u", variable});
    words.insert(words.end(), environment.begin(), environment.end());
    words.push_back(SONARIN_BUILD_DIR "/" + name);
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    // The pointers are taken once `words` is complete, as a growing vector would move its strings
    // and leave them dangling.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output becomes a copy of this one descriptor, so both streams share a file position
    // and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // `env` replaces itself with the program, so `process_` is the program's own id. Success here
    // means that `env` has started; a program that it cannot find shows later, as exit status 127.
    const int error = posix_spawnp(&process_, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    require(error == 0, "Cannot start the program");
}

Program::~Program()
{
    // `kill` with 0 would strike the test's own process group, and the id of a child already
    // reaped may belong to another process by now.
    if (process_ == 0 || status_)
        return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
}

std::vector<std::string> Program::withFaults()
{
    // The address sanitizer would otherwise refuse a library loaded before its own.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    // The last setting of an option wins, so the caller's own are kept in front: "detect_leaks=0"
    // becomes "detect_leaks=0:verify_asan_link_order=0".
    return {"LD_PRELOAD=" SONARIN_BUILD_DIR "/libsonarin_faults.so",
            std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions + std::string(":") : "") +
                "verify_asan_link_order=0"};
}

bool Program::ended()
{
    int status = 0;
    // With WNOHANG, 0 means that it still runs. A child can be reaped just once, so the status
    // must be kept.
    if (!status_ && waitpid(process_, &status, WNOHANG) == process_)
        status_ = status;
    return status_.has_value();
}

std::optional<int> Program::exitStatus()
{
    require(waitUntil([this] { return ended(); }), "The program does not end:\n" + output());
    return WIFEXITED(*status_) ? std::optional(WEXITSTATUS(*status_)) : std::nullopt;
}

std::string Program::output() const
{
    return files::read(folder_ / "output").value_or("");
}

Json Program::ask(const std::string& command)
{
    if (!console_)
        connectToConsole();
    const std::string line = command + '\n';
    send(console_.descriptor(), line.data(), line.size(), MSG_NOSIGNAL);

    std::string answer;
    std::array<char, 65536> buffer{};
    while (!answer.ends_with('\n')) {
        const ssize_t count = recv(console_.descriptor(), buffer.data(), buffer.size(), 0);
        // 0 is a closed connection; a negative count includes the receive timeout set in
        // `connectToConsole`.
        if (count <= 0)
            throw std::runtime_error("No answer to " + line + output());
        answer.append(buffer.data(), count);
    }
    Json json = Json::parse(answer).value();
    require(!json["error"].exists(), line + answer);
    return json;
}

void Program::connectToConsole()
{
    constexpr std::string_view notice = "The console listens on 127.0.0.1:";
    // Also stops when the program ends, so that an early death is reported without waiting out the
    // time.
    const bool listens = waitUntil([&] { return output().find(notice) != std::string::npos || ended(); });
    const std::string log = output();
    require(listens && log.find(notice) != std::string::npos,
            (status_ ? "The program ended before its console opened:\n" : "The console does not open:\n") + log);
    // `stoi` stops at the first character that is no digit, so whatever follows the port does no
    // harm.
    const auto port = static_cast<std::uint16_t>(std::stoi(log.substr(log.find(notice) + notice.size())));

    console_ = connectTo(port);
    require(static_cast<bool>(console_), "Cannot reach the console");
    const timeval patience{.tv_sec = 60};
    setsockopt(console_.descriptor(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

} // namespace sonarin::test
