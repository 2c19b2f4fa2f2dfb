#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sonarin::content {

/// A source file, or one of its lines.
struct Place {
    std::filesystem::path file;
    int line = 0; ///< Counted from 1; 0 for the whole file.

    /// "file" or "file:line".
    std::string text() const { return line == 0 ? file.string() : fmt::format("{}:{}", file.string(), line); }
};

/// A fault in a source, reported as "place: problem".
struct SourceError : std::runtime_error {
    SourceError(const Place& place, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", place.text(), problem)), file(place.file)
    {
    }

    std::filesystem::path file;
};

/// Does the work, and puts `place` before any error that does not name its file already. So code that does not know
/// where its input comes from simply throws a `std::runtime_error`.
auto blaming(const Place& place, auto&& work)
try {
    return work();
} catch (const std::exception& error) {
    if (const auto* placed = dynamic_cast<const SourceError*>(&error); placed && placed->file == place.file)
        throw;
    throw SourceError(place, error.what());
}

} // namespace sonarin::content
