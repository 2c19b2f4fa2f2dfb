#include "content/Words.h"

#include "content/SourceError.h"
#include "content/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sonarin::content {
namespace {

Phrase parsePhrase(std::string_view marked)
{
    Phrase phrase;
    for (const auto word : split(marked, ' ')) {
        if (!word.empty() && !phrase.text.empty())
            phrase.text += ' ';
        for (auto syllable : split(word, '-')) {
            const bool keepsHyphen = syllable.ends_with('\\');
            syllable.remove_suffix(keepsHyphen ? 1 : 0);
            phrase.text.append(syllable).append(keepsHyphen ? "-" : "");
            if (std::ranges::any_of(syllable, [](unsigned char c) { return std::isalnum(c); }))
                phrase.syllables.emplace_back(syllable);
        }
    }
    if (phrase.syllables.empty())
        throw std::invalid_argument("a phrase has nothing to sing");
    return phrase;
}

Lyric parseLyric(std::string_view marked)
{
    Lyric lyric;
    bool insideWord = true;
    for (const auto piece : split(marked, '|')) {
        if (!insideWord)
            lyric.phrases.back().text += ' ';
        lyric.phrases.push_back(parsePhrase(piece));
        insideWord = trimmed(piece).ends_with('-');
    }
    return lyric;
}

void parseLine(std::string_view line, Words& words)
{
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("expected \"key: value\"");
    const auto key = trimmed(line.substr(0, colon));
    const auto value = trimmed(line.substr(colon + 1));

    int picture = 0;
    if (key == "title")
        words.title = value;
    else if (key == "language")
        words.language = value;
    else if (key == "spoken")
        words.spoken = value;
    else if (std::from_chars(key.begin(), key.end(), picture).ptr != key.end() || picture < 1)
        throw std::invalid_argument(fmt::format("unknown key \"{}\"", key));
    else if (!words.lyrics.emplace(picture, parseLyric(value)).second)
        throw std::invalid_argument(fmt::format("picture {} already has words", picture));
}

} // namespace

std::string Lyric::text() const
{
    std::string text;
    for (const Phrase& phrase : phrases)
        text += phrase.text;
    return text;
}

Words readWords(Sources& sources, const Path& file)
{
    Words words;
    for (const auto& [number, line] : sourceLines(sources.read(file))) {
        try {
            parseLine(line, words);
        } catch (const std::invalid_argument& error) {
            throw SourceError(file, number, error.what());
        }
    }
    if (words.title.empty())
        throw SourceError(file, "the title is missing");
    if (words.spoken.empty())
        words.spoken = words.title;
    return words;
}

} // namespace sonarin::content
