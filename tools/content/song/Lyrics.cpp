/*
 * Renders the words of a song as pictures and reports how far each word reaches across its
 * picture. Both tasks begin with readLyrics, which makes sure that the words and the score name
 * the same pictures, and both measure with viewOf, so the percentages fit the pictures that are
 * written. Lyrics are kept by picture number, which settles the order of files and report alike.
 */
#include "content/song/Lyrics.h"

#include "content/SongFiles.h"
#include "content/SourceError.h"
#include "content/Words.h"
#include "content/song/Lettering.h"

#include <algorithm>

namespace sonarin::content {
namespace {

// In pixels. A view 1000 wide is drawn at scale 0.8 and comes out as 800x80, while one below 800
// keeps scale 1.
constexpr double widest = 800;

/// What a picture shows of its line: all its width, and always the same height, so that the baseline stays put.
Rect viewOf(const Lettering& lettering, const std::string& text)
{
    const Rect ink = lettering.bounds(Lettering::piece("lyric-plain"), {{"--text", text}});
    return {ink.x - 1, -70, ink.width + 2, 100};
}

std::map<int, Lyric> readLyrics(Sources& sources, const SongScore& score)
{
    auto lyrics = readWords(sources, wordsOf(score)).lyrics;
    const auto pictures = picturesOf(score);
    for (const int picture : pictures)
        if (!lyrics.contains(picture))
            throw SourceError({wordsOf(score)}, fmt::format("picture {} has no words", picture));
    for (const auto& [picture, lyric] : lyrics)
        if (!pictures.contains(picture))
            throw SourceError({wordsOf(score)}, fmt::format("no line of the score shows picture {}", picture));
    return lyrics;
}

/// As in "Kupu-kupu(38) | terbang(72) tinggi(100)".
std::string withPerCents(const Lettering& lettering, const Lyric& lyric)
{
    const double whole = viewOf(lettering, lyric.text()).width;
    std::string report;
    std::string sung;
    for (const Phrase& phrase : lyric.phrases) {
        report += sung.empty() ? "" : " |";
        for (std::string_view rest = phrase.text; !rest.empty();) {
            const auto word = rest.substr(0, rest.find(' '));
            // The space counts towards the next word only; after the last word substr stops at the
            // end.
            const auto withSpace = rest.substr(0, word.size() + 1);
            // Measures all the text up to this word in one go instead of adding up word widths. If
            // that is 380 of 1000, the word is marked 38.
            report += fmt::format(" {}({:.0f})", word, 100 * viewOf(lettering, sung + std::string(word)).width / whole);
            sung += withSpace;
            rest.remove_prefix(withSpace.size());
        }
    }
    return report;
}

} // namespace

std::set<int> picturesOf(const SongScore& score)
{
    std::set<int> pictures;
    // Picture 0 marks a line that shows none, and lines that share a picture count once.
    for (const LyricLine& line : score.lines)
        if (line.picture != 0)
            pictures.insert(line.picture);
    return pictures;
}

void writeLyricPictures(Sources& sources, const SongScore& score, std::span<const Path> files)
{
    const Lettering lettering(sources, wordsOf(score));
    // There must be two files for each picture, in rising order of its number, plain before lit.
    auto file = files.begin();
    for (const auto& [picture, lyric] : readLyrics(sources, score)) {
        const Rect view = viewOf(lettering, lyric.text());
        for (const char* look : {"lyric-plain", "lyric-lit"})
            lettering
                .render(Lettering::piece(look), view, std::min(1.0, widest / view.width), {{"--text", lyric.text()}})
                .save(*file++);
    }
}

std::string wipeReport(Sources& sources, const SongScore& score)
{
    const Lettering lettering(sources, wordsOf(score));
    std::string report;
    for (const auto& [picture, lyric] : readLyrics(sources, score)) {
        report += fmt::format("{}:{}\n", picture, withPerCents(lettering, lyric));
        for (std::size_t index = 0; index < score.lines.size(); ++index) {
            // Several lines may show one picture, and each gets a row of its own, numbered from 1.
            if (score.lines[index].picture != picture)
                continue;
            report += fmt::format("    line {} stops at", index + 1);
            for (const WipeStep& step : score.lines[index].wipe)
                if (step.percent)
                    report += fmt::format(" {} ({} s)", *step.percent, step.seconds);
            report += '\n';
        }
    }
    return report;
}

} // namespace sonarin::content
