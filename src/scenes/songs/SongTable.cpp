#include "scenes/songs/SongTable.h"

#include <algorithm>

namespace sonarin {

std::span<const Song> songTable()
{
    return {};
}

const Song* findSong(int theme, int place)
{
    constexpr int songsPerTheme = 3;
    if (place < 0 || place >= songsPerTheme)
        return nullptr;
    const auto songs = songTable();
    const auto found =
        std::ranges::find(songs, theme * songsPerTheme + place + 1, [](const Song& song) { return song.score.number; });
    return found == songs.end() ? nullptr : &*found;
}

} // namespace sonarin
