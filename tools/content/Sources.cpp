/*
 * Reads each file from disk once and answers later calls from the map; an absolute path replaces
 * the root when joined.
 */
#include "content/Sources.h"

#include "content/SourceError.h"

namespace sonarin::content {

const std::string& Sources::read(const Path& file)
{
    if (const auto known = files_.find(file); known != files_.end())
        return known->second;
    auto bytes = files::read(root_ / file);
    if (!bytes)
        throw SourceError({file}, "no such file");
    return files_[file] = std::move(*bytes);
}

} // namespace sonarin::content
