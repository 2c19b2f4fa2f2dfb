#pragma once

#include "engine/console/Socket.h"
#include "engine/storage/Json.h"
#include "support/TempDir.h"

#include <optional>
#include <string>
#include <vector>

namespace sonarin::test {

/// The built `sonarin`, as a process of its own that finds no display. It is killed if it outlives this object.
/// Whatever does not come in a generous time throws.
class Program {
public:
    /// `name` chooses another program of the build; `environment` holds words such as "NAME=VALUE" for it.
    explicit Program(const std::vector<std::string>& options, const std::string& name = "sonarin",
                     const std::vector<std::string>& environment = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The words of an environment that puts the build's faults in front of the C library; each is then switched on
    /// by its variable of faults/Faults.h.
    static std::vector<std::string> withFaults();

    /// Waits for the end. A program that a signal ended has no status.
    std::optional<int> exitStatus();

    pid_t id() const { return process_; }

    /// All that it has printed.
    std::string output() const;

    /// The console's answer. The options must hold "--console=0".
    Json ask(const std::string& command);

private:
    void connectToConsole();
    /// Whether it has ended, keeping how, without waiting.
    bool ended();

    TempDir folder_;
    pid_t process_ = 0;
    std::optional<int> status_; ///< Once it has ended, as `waitpid` gives it.
    Socket console_{-1};
};

} // namespace sonarin::test
