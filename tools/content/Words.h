#pragma once

#include "content/Sources.h"

#include <map>
#include <string>
#include <vector>

namespace sonarin::content {

/// What is sung during one progress step of a line's wipe.
struct Phrase {
    std::string text; ///< As it is shown, with the space that parts it from the next phrase.
    std::vector<std::string> syllables;
};

/// The words of one pair of lyric pictures.
struct Lyric {
    std::vector<Phrase> phrases;

    /// As it is shown.
    std::string text() const;

    std::size_t syllables() const;
};

/// A song's "words.txt".
struct Words {
    std::string title;
    std::string language = "id"; ///< The voice that speaks the title.
    std::string spoken;          ///< What that voice is given: the title, unless the file spells it otherwise.
    std::map<int, Lyric> lyrics; ///< By `LyricLine::picture`.
};

/// The `LyricLine::picture` that an entry is named after. Any other name is an unknown key, and throws.
int pictureNumber(std::string_view name);

/// Throws a `SourceError`.
Words readWords(Sources& sources, const Path& file);

} // namespace sonarin::content
