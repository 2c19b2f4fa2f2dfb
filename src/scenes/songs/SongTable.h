#pragma once

#include "scenes/songs/SongScore.h"

#include <memory>
#include <span>

namespace sonarin {

class Scene;

/// A song that the app can play.
struct Song {
    const SongScore& score;
    std::unique_ptr<Scene> (*scene)();
};

/// Every song, in the order of their numbers.
std::span<const Song> songTable();

/// The song at `place` (0 to 2) of `theme` (0 to 6), or null.
const Song* findSong(int theme, int place);

} // namespace sonarin
