#pragma once

#include <string>

namespace sonarin::test {

/// A file or folder of the built tree that the web services serve, as in `served("Rivar/songsdata")`.
inline std::string served(const std::string& path)
{
    return SONARIN_BUILD_DIR "/content/server/" + path;
}

} // namespace sonarin::test
