#pragma once

#include "engine/base/Size.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

namespace sonarin::desktop {

/// What the command line asks for.
struct Options {
    Size screen{1366, 768};
    std::filesystem::path data;
    std::optional<std::filesystem::path> settings;
    std::optional<std::uint16_t> consolePort;
    bool headless = false;
    bool manualClock = false;
    std::optional<std::uint32_t> seed;
};

/// The options, or the exit status when the program has only to print its help or a complaint.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace sonarin::desktop
