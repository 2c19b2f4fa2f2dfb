/*
 * Parses a song's words from "name: value" lines. `take` sorts each entry into the title, the
 * language, the spoken title or the lyric of a picture. A lyric is split at '|' into phrases, and
 * a phrase at white space into words and at '-' into syllables. Errors thrown on the way get their
 * line from `forEachEntry`.
 */
#include "content/Words.h"

#include "content/SourceError.h"
#include "content/Text.h"

#include <algorithm>
#include <cctype>

namespace sonarin::content {
namespace {

Phrase parsePhrase(std::string_view marked)
{
    Phrase phrase;
    for (const auto word : tokens(marked)) {
        if (!phrase.text.empty())
            phrase.text += ' ';
        for (auto syllable : split(word, '-')) {
            // "hal-lo" shows as "hallo" with two syllables, while a backslash before the hyphen
            // keeps it in the shown text. A piece without a letter or digit is shown but is no
            // syllable.
            const bool keepsHyphen = syllable.ends_with('\\');
            syllable.remove_suffix(keepsHyphen ? 1 : 0);
            phrase.text.append(syllable).append(keepsHyphen ? "-" : "");
            if (std::ranges::any_of(syllable, [](unsigned char c) { return std::isalnum(c); }))
                phrase.syllables.emplace_back(syllable);
        }
    }
    if (phrase.syllables.empty())
        throw std::runtime_error("a phrase has nothing to sing");
    return phrase;
}

Lyric parseLyric(std::string_view marked)
{
    Lyric lyric;
    // True at first, so that no space precedes the first phrase. "ba-|lon" shows as "balon", but
    // "satu|dua" as "satu dua", with the space at the end of the first phrase.
    bool insideWord = true;
    for (const auto piece : split(marked, '|')) {
        if (!insideWord)
            lyric.phrases.back().text += ' ';
        lyric.phrases.push_back(parsePhrase(piece));
        insideWord = trimmed(piece).ends_with('-');
    }
    return lyric;
}

void take(Entry entry, Words& words)
{
    const auto [name, value] = entry;
    if (name == "title")
        words.title = value;
    else if (name == "language")
        words.language = value;
    else if (name == "spoken")
        words.spoken = value;
    else if (!words.lyrics.emplace(pictureNumber(name), parseLyric(value)).second)
        throw std::runtime_error(fmt::format("picture {} already has words", name));
}

} // namespace

std::string Lyric::text() const
{
    std::string text;
    for (const Phrase& phrase : phrases)
        text += phrase.text;
    return text;
}

std::size_t Lyric::syllables() const
{
    std::size_t count = 0;
    for (const Phrase& phrase : phrases)
        count += phrase.syllables.size();
    return count;
}

int pictureNumber(std::string_view name)
{
    if (name.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::runtime_error(fmt::format("unknown key \"{}\"", name));
    return toCount(name);
}

Words readWords(Sources& sources, const Path& file)
{
    Words words;
    forEachEntry(file, sources.read(file), [&](Entry entry) { take(entry, words); });
    if (words.title.empty())
        throw SourceError({file}, "the title is missing");
    // Done after the last line, so the order of the entries does not matter.
    if (words.spoken.empty())
        words.spoken = words.title;
    return words;
}

} // namespace sonarin::content
