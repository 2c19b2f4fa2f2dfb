#include "content/sound/Tune.h"

#include "content/SourceError.h"
#include "content/Text.h"

#include <algorithm>

namespace sonarin::content {
namespace {

void addMelody(Tune& tune, int picture, std::string_view notes, const Words& words)
{
    const Melody melody = parseMelody(notes);
    const auto lyric = words.lyrics.find(picture);
    if (lyric == words.lyrics.end())
        throw std::runtime_error(fmt::format("picture {} has no words", picture));
    if (!std::ranges::all_of(melody, [](const Tone& tone) { return tone.step.has_value(); }))
        throw std::runtime_error("a song's rests come from its wipes");
    const std::size_t syllables = lyric->second.syllables();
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
    forEachEntry(file, sources.read(file), [&](Entry entry) {
        const auto [name, value] = entry;
        if (name == "key")
            tune.key = Key::parse(value);
        else if (name == "style")
            tune.style = styleNamed(value);
        else if (name == "lead")
            tune.lead = instrumentNamed(value);
        else if (name == "second")
            tune.second = instrumentNamed(value);
        else
            addMelody(tune, pictureNumber(name), value, words);
    });
    for (const auto& [picture, lyric] : words.lyrics)
        if (!tune.melodies.contains(picture))
            throw SourceError({file}, fmt::format("picture {} has no melody", picture));
    return tune;
}

} // namespace sonarin::content
