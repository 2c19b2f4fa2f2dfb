#include "content/sound/Tune.h"

#include "content/SourceError.h"
#include "content/sound/Fields.h"

#include <algorithm>

namespace sonarin::content {
namespace {

void addMelody(Tune& tune, int picture, const std::string& notes, const Words& words)
{
    const Melody melody = parseMelody(notes);
    const auto lyric = words.lyrics.find(picture);
    if (lyric == words.lyrics.end())
        throw std::runtime_error(fmt::format("picture {} has no words", picture));
    if (!std::ranges::all_of(melody, [](const Tone& tone) { return tone.step.has_value(); }))
        throw std::runtime_error("a song's rests come from its wipes");
    std::size_t syllables = 0;
    for (const Phrase& phrase : lyric->second.phrases)
        syllables += phrase.syllables.size();
    if (melody.size() != syllables)
        throw std::runtime_error(
            fmt::format("{} notes for the {} syllables of \"{}\"", melody.size(), syllables, lyric->second.text()));
    if (!tune.melodies.emplace(picture, melody).second)
        throw std::runtime_error(fmt::format("picture {} already has a melody", picture));
}

} // namespace

Tune readTune(Sources& sources, const Path& file, const Words& words)
{
    Tune tune;
    readFields(sources, file, [&](const std::string& name, const std::string& value) {
        if (name == "key")
            tune.key = Key::parse(value);
        else if (name == "style")
            tune.style = styleNamed(value);
        else if (name == "lead")
            tune.lead = instrumentNamed(value);
        else if (name == "second")
            tune.second = instrumentNamed(value);
        else
            addMelody(tune, static_cast<int>(parseNumber(name)), value, words);
    });
    for (const auto& [picture, lyric] : words.lyrics)
        if (!tune.melodies.contains(picture))
            throw SourceError(file, fmt::format("picture {} has no melody", picture));
    return tune;
}

} // namespace sonarin::content
