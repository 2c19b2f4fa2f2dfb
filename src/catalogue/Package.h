#pragma once

#include <string>

/// A song's zip archive.
namespace sonarin::package {

/// The file whose presence in a song's folder says that the song is whole.
inline constexpr const char* marker = "offline.tamro";

/// Unpacks into `root`, which ends in a separator. Nothing there changes before every entry, folders included, has
/// been read and checked and the whole has been found to fit on the disk, and a marker is absent for as long as the
/// files beside it are changing. Each step is on disk before the next begins. A failure is logged.
[[nodiscard]] bool unpack(const std::string& archive, const std::string& root);

/// Clears away what killed downloads and unpackings have left in `root`, once no other program can be using it.
void clearDrafts(const std::string& root);

} // namespace sonarin::package
