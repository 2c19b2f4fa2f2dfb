#pragma once

#include "content/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace sonarin::content {

/// Finished outputs, kept by what they were made from. Any number of threads and processes may share its folder.
///
/// A recipe is the digest of all that is known of a job before it runs. Which files it reads shows only as it runs, so
/// each recipe keeps the lists of files that it has been seen to read, and a result is named after the recipe and the
/// contents of one such list.
class Cache {
public:
    /// The digest of each file that a job read.
    using Reading = std::vector<std::pair<Path, std::string>>;

    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// The folder of the result that was made from the files as they are now.
    std::optional<Path> find(const std::string& recipe, const std::function<std::string(const Path&)>& digestOf) const;

    /// Keeps what `make` writes into the folder that it is given, and returns where that is now.
    Path store(const std::string& recipe, const std::function<Reading(const Path&)>& make) const;

private:
    Path resultOf(const std::string& recipe, const Reading& reading) const;

    Path folder_;
};

} // namespace sonarin::content
