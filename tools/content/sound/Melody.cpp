/*
 * Turns number notation into tones laid end to end, and joins phrases into one melody. parseMelody
 * deals with chord marks and bar lines itself and leaves every other word to parseTone, which
 * throws for what is not a note.
 */
#include "content/sound/Melody.h"

#include "content/Text.h"
#include "content/sound/Key.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace sonarin::content {
namespace {

bool isDegree(char c)
{
    return c >= '1' && c <= '7';
}

bool isChordMark(std::string_view word)
{
    return word.size() == 3 && word[0] == '[' && isDegree(word[1]) && word[2] == ']';
}

Tone parseTone(std::string_view word)
{
    if ((word[0] != '0' && !isDegree(word[0])) || word.find_first_not_of("',-/", 1) != std::string_view::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a note", word));
    const auto marks = [&](char mark) { return static_cast<int>(std::ranges::count(word, mark)); };
    // Dashes add and slashes divide: "6-" lasts 0.5 * 2 = 1 beat, "5,/" 0.25 and "1--/" 0.75.
    Tone tone{.length = 0.5 * (1 + marks('-')) / (1 + marks('/'))};
    // "1'" becomes step 7 and "5," step -3; a 0 gets no step, which makes it a rest.
    if (word[0] != '0')
        tone.step = word[0] - '1' + Key::steps * (marks('\'') - marks(','));
    return tone;
}

} // namespace

double Tone::overlap(double from, double to) const
{
    return std::max(0.0, std::min(end(), to) - std::max(start, from));
}

Melody parseMelody(std::string_view text)
{
    Melody melody;
    // A mark holds for all tones up to the next mark, across bar lines; tones before the first
    // have no chord.
    std::optional<int> chord;
    for (const auto word : tokens(text)) {
        if (isChordMark(word)) {
            chord = word[1] - '1';
        } else if (word != "|") {
            Tone tone = parseTone(word);
            tone.start = melody.empty() ? 0 : melody.back().end();
            tone.chord = chord;
            melody.push_back(tone);
        }
    }
    if (melody.empty())
        throw std::runtime_error("a melody needs notes");
    return melody;
}

void append(Melody& melody, const Melody& phrase, double beat)
{
    for (Tone tone : phrase) {
        tone.start += beat;
        melody.push_back(tone);
    }
}

} // namespace sonarin::content
