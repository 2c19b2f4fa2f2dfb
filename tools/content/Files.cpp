/*
 * Adds exceptions to writing and root-relative paths to listing, on top of the engine's file
 * functions.
 */
#include "content/Files.h"

#include <stdexcept>

namespace sonarin::content {

void writeFile(const Path& file, std::string_view bytes)
{
    if (!files::write(file, bytes))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& root, const Path& folder)
{
    std::vector<Path> found;
    // The prefix is removed from the path's text alone, without touching the disk.
    for (const std::string& file : files::list(root / folder))
        found.push_back(Path(file).lexically_relative(root));
    return found;
}

} // namespace sonarin::content
