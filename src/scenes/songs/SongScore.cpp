/*
 * Derives a song's file names from its score.
 */
#include "scenes/songs/SongScore.h"

#include <fmt/core.h>

namespace sonarin {

std::string SongScore::music() const
{
    constexpr std::string_view beforeTitle = "SceneLaguA1";
    // Only the prefix's length counts: "SceneLaguA3LidahDanRasa" loses 11 characters and gives
    // "sfx/Lagu_LidahDanRasa". A name shorter than that makes substr throw.
    return fmt::format("sfx/Lagu_{}", name.substr(beforeTitle.size()));
}

std::string SongScore::plainPicture(int picture) const
{
    return fmt::format("Lirik{}{}.png", picture, capitalLetters ? 'A' : 'a');
}

std::string SongScore::litPicture(int picture) const
{
    return fmt::format("Lirik{}{}.png", picture, capitalLetters ? 'B' : 'b');
}

} // namespace sonarin
