#include "content/Plan.h"

#include <fmt/core.h>

namespace sonarin::content {

std::vector<Path> Plan::sourceFiles() const
{
    std::vector<Path> folders{"assets", "server"};
    for (const SongScore* score : songs)
        folders.push_back(folderOf(*score));

    std::vector<Path> files;
    for (const Path& folder : folders)
        for (Path& file : filesBelow(root, folder))
            files.push_back(std::move(file));
    return files;
}

Path folderOf(const SongScore& score)
{
    return Path("songs") / score.name;
}

std::string timingOf(const SongScore& score)
{
    std::string text = fmt::format("song {} ends {}", score.number, score.end);
    for (const LyricLine& line : score.lines) {
        text += fmt::format("\npicture {} {} {} {}", line.picture, line.fadeIn, line.hold, line.fadeOut);
        for (const WipeStep& step : line.wipe)
            text += fmt::format(" {}/{}", step.percent.value_or(-1), step.seconds);
    }
    for (const Cue& cue : score.timeline)
        if (cue.direction.line != 0)
            text += fmt::format("\nline {} at {}", cue.direction.line, cue.at);
    return text;
}

} // namespace sonarin::content
