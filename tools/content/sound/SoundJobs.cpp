#include "content/sound/SoundJobs.h"

#include "content/SongFiles.h"
#include "content/sound/Arrangement.h"
#include "content/sound/Jingle.h"
#include "content/sound/Speech.h"

#include <fmt/core.h>

namespace sonarin::content {
namespace {

/// Every number of a score that its music depends on.
std::string timingOf(const SongScore& score)
{
    std::string text = fmt::format("ends {}", score.end);
    for (const LyricLine& line : score.lines) {
        text += fmt::format("\npicture {} {}", line.picture, line.fadeIn);
        for (const WipeStep& step : line.wipe)
            text += fmt::format(" {}/{}", step.percent.value_or(-1), step.seconds);
    }
    for (const Cue& cue : score.timeline)
        if (cue.direction.line != 0)
            text += fmt::format("\nline {} at {}", cue.direction.line, cue.at);
    return text;
}

Job musicJob(const SongScore& score)
{
    return {
        .outputs = {folderOf(score) / (score.music() + ".ogg")},
        .inputs = {tuneOf(score), wordsOf(score)},
        .parameters = timingOf(score),
        .code = {"tools/content/sound"},
        .work =
            [&score](Sources& sources, auto files) {
                const Words words = readWords(sources, wordsOf(score));
                writeOgg(arrange(score, words, readTune(sources, tuneOf(score), words)).render(), files[0]);
            },
    };
}

Job spokenTitleJob(const SongScore& score)
{
    return {
        .outputs = {folderOf(score) / "sfx/judul.ogg"},
        .inputs = {wordsOf(score)},
        .code = {"tools/content/sound"},
        .work =
            [&score](Sources& sources, auto files) {
                const Words words = readWords(sources, wordsOf(score));
                writeOgg(speak(words.spoken, words.language), files[0]);
            },
    };
}

Job jingleJob(const Path& source)
{
    return {
        .outputs = {Path(source).replace_extension()},
        .inputs = {source},
        .code = {"tools/content/sound"},
        .work = [=](Sources& sources, auto files) { writeOgg(renderJingle(sources, source), files[0]); },
    };
}

} // namespace

void addSoundJobs(Plan& plan)
{
    for (const SongScore* score : plan.songs) {
        plan.jobs.push_back(musicJob(*score));
        plan.jobs.push_back(spokenTitleJob(*score));
    }
    for (const Path& file : plan.sourceFiles())
        if (file.string().ends_with(".ogg.txt"))
            plan.jobs.push_back(jingleJob(file));
}

} // namespace sonarin::content
