#pragma once

#include "catalogue/Catalogue.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace sonarin {

/// The sample catalogue's record of the song whose scene has this name.
inline SongRecord recordOf(std::string_view sceneName)
{
    const auto text = files::read(SONARIN_BUILD_DIR "/content/server/Rivar/songsdata/data.json");
    const Catalogue catalogue = Catalogue::parse(text.value()).value();
    return std::ranges::find(catalogue.entries, sceneName, [](const auto& entry) { return entry.song.path; })->song;
}

} // namespace sonarin
