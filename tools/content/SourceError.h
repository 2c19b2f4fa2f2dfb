#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace sonarin::content {

/// A fault in a source, reported as "file: problem" or "file:line: problem".
struct SourceError : std::runtime_error {
    SourceError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.string(), problem))
    {
    }

    SourceError(const std::filesystem::path& file, int line, std::string_view problem)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, problem))
    {
    }
};

} // namespace sonarin::content
