#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

/// The platform's log. Any thread may write to it.
namespace sonarin::log {

enum class Level { debug, info, error };

/// Writes one line. An error also goes into the journal; a debug line shows only where the host asks SDL for those.
void write(Level level, std::string line);

template <typename... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

/// Writes the error only the first time that it comes in a run: for a fault that every attempt meets again.
void writeErrorOnce(std::string line);

template <typename... Args>
void errorOnce(fmt::format_string<Args...> format, Args&&... args)
{
    writeErrorOnce(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace sonarin::log
