#pragma once

#include "engine/storage/Files.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace sonarin::content {

using Path = std::filesystem::path;

/// As `files::write`, but a failure throws.
void writeFile(const Path& file, std::string_view bytes);

/// As `files::list` of `root / folder`, but relative to `root`.
std::vector<Path> filesBelow(const Path& root, const Path& folder);

} // namespace sonarin::content
