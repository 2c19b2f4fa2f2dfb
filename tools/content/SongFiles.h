#pragma once

#include "content/Files.h"
#include "scenes/songs/SongScore.h"

namespace sonarin::content {

/// "songs/<SceneClassName>", among the sources and among the outputs.
inline Path folderOf(const SongScore& score)
{
    return Path("songs") / score.name;
}

inline Path tuneOf(const SongScore& score)
{
    return folderOf(score) / "tune.txt";
}

inline Path wordsOf(const SongScore& score)
{
    return folderOf(score) / "words.txt";
}

inline Path iconOf(const SongScore& score)
{
    return folderOf(score) / "icon.svg";
}

/// Names the song's package and icon, as in "A3LidahDanRasa".
inline std::string codenameOf(const SongScore& score)
{
    return std::string(score.name.substr(std::string_view("SceneLagu").size()));
}

/// From 1 for theme A to 7 for theme G.
inline int themeOf(const SongScore& score)
{
    constexpr int songsPerTheme = 3;
    return (score.number - 1) / songsPerTheme + 1;
}

} // namespace sonarin::content
