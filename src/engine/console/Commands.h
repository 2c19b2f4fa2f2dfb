#pragma once

#include <string>

namespace sonarin {

class Engine;

/// Carries out one line of the debug console and gives one line of JSON, without its line break.
std::string runCommand(Engine& engine, const std::string& line);

} // namespace sonarin
