#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged assets, named by relative paths, and all other files, named by absolute ones.
/// Nothing here throws, and once the roots are set any thread may use it.
namespace sonarin::files {

/// Creates the writable folder; false when that fails.
bool setRoots(const std::string& assetsDir, const std::string& writableDir);

/// Absolute, and ends in a slash.
const std::string& writablePath();

/// The absolute path by which other libraries open the file.
std::string resolve(const std::string& path);

/// True for a regular file only.
bool exists(const std::string& path);

/// In bytes; 0 for a missing file.
std::uintmax_t size(const std::string& path);

std::optional<std::string> read(const std::string& path);

/// Every file in `directory` and below it, sorted. Each path begins with `directory`.
std::vector<std::string> list(const std::string& directory);

// The packaged assets never change, so the rest do not look among them. Each is true when it has done its job.

/// Creates the file's folder, and replaces an earlier file in one step.
bool write(const std::string& path, std::string_view bytes);

/// Replaces an earlier file at `to`, in a change that is on disk once `to`'s folder or the disk is synced.
bool rename(const std::string& from, const std::string& to);

/// As `rename`, and syncs `to`'s folder after it, so that the change is on disk when it returns.
bool replace(const std::string& from, const std::string& to);

bool remove(const std::string& path);

/// With everything in it.
bool removeDirectory(const std::string& path);
bool createDirectories(const std::string& path);

/// Puts on disk what has been written to the file, or the names in the folder, at `path`.
bool sync(const std::string& path);

/// Puts on disk every change to the file system that holds `path`: one call, where many files have changed.
bool syncDisk(const std::string& path);

} // namespace sonarin::files
