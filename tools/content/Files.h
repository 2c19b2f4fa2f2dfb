#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin::content {

using Path = std::filesystem::path;

/// None when there is no such file.
std::optional<std::string> readFile(const Path& file);

/// Creates the file's folder if need be. Throws when the file cannot be written.
void writeFile(const Path& file, std::string_view bytes);

/// Every file in `root / folder` and below, relative to `root` and sorted. A missing folder has none.
std::vector<Path> filesBelow(const Path& root, const Path& folder);

} // namespace sonarin::content
