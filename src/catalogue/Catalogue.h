#pragma once

#include "catalogue/SongRecord.h"

#include <optional>
#include <string_view>
#include <vector>

namespace sonarin {

/// What the catalogue's text says; see docs/catalogue.md.
struct Catalogue {
    struct Entry {
        SongRecord song;
        bool named = false;     ///< The text gave a codename.
        bool versioned = false; ///< The text gave a version.
    };

    /// A JSON object whose `songs` is a list counts as a catalogue.
    static bool recognises(std::string_view text);

    /// None for a text that is no catalogue. Any other value of the wrong type counts as missing. A song that is no
    /// object, or whose codename or path could lead out of its folder, is skipped with a logged error.
    static std::optional<Catalogue> parse(std::string_view text);

    std::optional<int> appVersion; ///< The newest that the server knows of.
    bool forcedUpdate = false;
    std::vector<Entry> entries;
};

} // namespace sonarin
