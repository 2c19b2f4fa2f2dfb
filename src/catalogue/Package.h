#pragma once

#include <string>

/// A song's zip archive.
namespace sonarin::package {

/// The file whose presence in a song's folder says that the song is whole.
inline constexpr const char* marker = "offline.tamro";

/// Unpacks into `root`, which ends in a separator. No file there changes before every entry has been read and
/// checked, and a marker is absent for as long as the files beside it are changing. A failure is logged.
[[nodiscard]] bool unpack(const std::string& archive, const std::string& root);

} // namespace sonarin::package
