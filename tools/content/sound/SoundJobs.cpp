#include "content/sound/SoundJobs.h"

#include "content/sound/Arrangement.h"
#include "content/sound/Jingle.h"
#include "content/sound/Speech.h"

namespace sonarin::content {
namespace {

Job musicJob(const SongScore& score)
{
    const Path tuneFile = folderOf(score) / "tune.txt";
    const Path wordsFile = folderOf(score) / "words.txt";
    return {
        .outputs = {folderOf(score) / (score.music() + ".ogg")},
        .inputs = {tuneFile, wordsFile},
        .parameters = timingOf(score),
        .code = "sound",
        .work =
            [=, &score](Sources& sources, auto files) {
                const Words words = readWords(sources, wordsFile);
                writeOgg(arrange(score, words, readTune(sources, tuneFile, words)).render(), files[0]);
            },
    };
}

Job spokenTitleJob(const SongScore& score)
{
    const Path wordsFile = folderOf(score) / "words.txt";
    return {
        .outputs = {folderOf(score) / "sfx/judul.ogg"},
        .inputs = {wordsFile},
        .code = "sound",
        .work =
            [=](Sources& sources, auto files) {
                const Words words = readWords(sources, wordsFile);
                writeOgg(speak(words.spoken, words.language), files[0]);
            },
    };
}

Job jingleJob(const Path& source)
{
    return {
        .outputs = {Path(source).replace_extension()},
        .inputs = {source},
        .code = "sound",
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
