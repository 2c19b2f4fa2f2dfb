#pragma once

#include "engine/base/Handle.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged assets, named by relative paths, and all other files, named by absolute ones.
/// Nothing here throws, and once the roots are set any thread may use it.
namespace sonarin::files {

/// The writable folder is `dataDir/files/`. Creates it; false when that fails, and errno says why.
bool setRoots(const std::string& assetsDir, const std::string& dataDir);

/// Absolute, and ends in a slash.
const std::string& writablePath();

/// The folder that holds the writable folder and the drafts; absolute, and ends in a slash.
const std::string& dataPath();

/// Where a file on its way to `destination` is written first, on the same disk: for a destination in the data
/// folder, the data folder's own `drafts/`, which lies outside the writable folder, so that no file name given from
/// outside can reach it; for any other, its own folder.
std::string draftFolderFor(const std::string& destination);

/// Ends the name of each folder in the drafts that holds the drafts of one change of many files (see `Switch`).
inline constexpr std::string_view changeFolderEnding = ".unpacking";

/// Removes from the data folder's drafts what this program puts there, as only a killed process can have left it, but
/// for the folders named in `kept`, following no link. It goes by the names that it gives: the drafts of files, the
/// folders of changes, and the probe by which it learns whether the drafts can be written. Anything else there stays
/// as it is, and is named in one line of the log. Logs an error when the drafts cannot be written or lie on another
/// disk than the writable folder or the data folder. For the program that holds the data folder, before anything is
/// written there.
void clearDrafts(const std::vector<std::string>& kept = {});

/// The absolute path by which other libraries open the file.
std::string resolve(const std::string& path);

/// True for a regular file only.
bool exists(const std::string& path);

/// In bytes; 0 for a missing file.
std::uintmax_t size(const std::string& path);

/// Of a regular file; on failure, errno says why.
std::optional<std::string> read(const std::string& path);

/// Every file in `directory` and below it, sorted. Each path begins with `directory`.
std::vector<std::string> list(const std::string& directory);

// The packaged assets never change, so the rest do not look among them. Those that give a bool give true when they
// have done their job.

/// A new file to write, where nothing stands yet: not even a link, which it would otherwise follow. Null on failure.
Handle<std::FILE, std::fclose> createNew(const std::string& path);

/// Creates the file's folder, and replaces an earlier file in one step.
bool write(const std::string& path, std::string_view bytes);

/// How far a change got: not made, made but perhaps lost to a power cut, or on disk.
enum class Placed { no, unsynced, synced };

/// Replaces an earlier file at `to`, in a change that is on disk only once `to`'s folder is synced. On failure, errno
/// says why.
bool renameUnsynced(const std::string& from, const std::string& to);

/// As `renameUnsynced`, and then syncs `to`'s folder; a failed sync is logged.
Placed renameDurably(const std::string& from, const std::string& to);

bool remove(const std::string& path);

/// With everything in it.
bool removeDirectory(const std::string& path);
/// On failure, errno says why.
bool createDirectories(const std::string& path);

/// Puts on disk what has been written to the file, or the names in the folder, at `path`.
bool sync(const std::string& path);

} // namespace sonarin::files
