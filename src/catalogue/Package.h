#pragma once

#include <functional>
#include <string>

/// A song's zip archive.
namespace sonarin::package {

/// The file whose presence in a song's folder says that the song is whole.
inline constexpr const char* marker = "offline.tamro";

/// Unpacks into `root`, which ends in a separator and lies in the writable folder, the package of the song whose folder
/// there is `folder`: an entry anywhere else fails it whole. Nothing there changes before every
/// entry, folders included, has been read and checked, the whole has been found to fit on the disk, and every file is
/// on disk under a draft's name. A marker is absent for as long as the files beside it are changing, and each step is
/// on disk before the next that depends on it. Once the new files stand, and that is on disk, `inPlace` is called,
/// before the files that they replaced are removed; true means that it has been. A failure is logged. One before the
/// new files stand leaves the folder as it was; only a sync of the record's removal that fails comes after, and leaves
/// the new files, with what they replaced kept for the next start to remove. A stop on the way is undone at the next
/// start, as `Switch` says. It waits for the disk, so it belongs on a worker; two may run at once for two archives.
[[nodiscard]] bool unpack(const std::string& archive, const std::string& root, const std::string& folder,
                          const std::function<void()>& inPlace = {});

} // namespace sonarin::package
