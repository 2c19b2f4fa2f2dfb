#pragma once

#include <string>

namespace sonarin {

/// One song of the catalogue.
struct SongRecord {
    int version = 0;        ///< Of the package on the server.
    bool hasUpdate = false; ///< That is newer than the one taken in last.
    std::string codename;   ///< Names the package, the icon and the song's keys in the store.
    std::string title;
    std::string path; ///< The song's folder in the writable folder, which is its scene's class name.
    int category = 0; ///< From 1 for theme A to 7 for theme G.
    bool available = false;
};

} // namespace sonarin
