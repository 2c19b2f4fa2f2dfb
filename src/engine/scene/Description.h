#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sonarin {

/// What a node shows.
struct Description {
    std::string_view kind; ///< "sprite", "label", "progress", "skeleton" or "particles".
    std::string file;
    std::optional<double> percent;
    std::optional<std::string> text;
    std::optional<std::string> animation;
};

} // namespace sonarin
