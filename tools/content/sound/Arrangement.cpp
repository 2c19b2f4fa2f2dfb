#include "content/sound/Arrangement.h"

#include "content/sound/Band.h"
#include "content/sound/Rhythm.h"
#include "content/sound/Synthesiser.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>
#include <span>

namespace sonarin::content {
namespace {

constexpr double lastChordSeconds = 2.4;

// In decibels: a child has to follow the lead without effort, so it stands well clear of the band.
constexpr double leadLevel = 4;
constexpr double secondLevel = 2.5;

/// One showing of a lyric line.
struct SungLine {
    const LyricLine* line = nullptr;
    double lightsAt = 0;
    int beat = 0;  ///< The downbeat on which it starts.
    int room = 0;  ///< Beats until the next line, or until the last chord.
    int beats = 0; ///< Those of `room` that belong to it: whole bars, its closing breath included.
    Melody melody; ///< From its own first beat.
};

bool lightsUp(const LyricLine& line)
{
    return std::ranges::any_of(line.wipe, [](const WipeStep& step) { return step.percent.has_value(); });
}

/// The lines that light up, leaving out any that the next one replaces at once.
std::vector<SungLine> linesOf(const SongScore& score)
{
    std::vector<SungLine> lines;
    for (const Cue& cue : score.timeline) {
        const int number = cue.direction.line;
        if (number < 1 || number > std::ssize(score.lines) || !lightsUp(score.lines[number - 1]))
            continue;
        const LyricLine& line = score.lines[number - 1];
        if (!lines.empty() && cue.at < lines.back().lightsAt + 0.5)
            lines.pop_back();
        lines.push_back({.line = &line, .lightsAt = cue.at + line.fadeIn});
    }
    if (lines.empty())
        throw std::runtime_error("the score shows no line");
    return lines;
}

BeatGrid gridFor(std::span<const SungLine> lines, double end, const Style& style)
{
    std::vector<double> downbeats;
    for (const SungLine& sung : lines)
        downbeats.push_back(sung.lightsAt);
    downbeats.push_back(std::max(end - lastChordSeconds, std::midpoint(downbeats.back(), end)));
    return BeatGrid::fit(downbeats, style);
}

/// How many syllables each progress step lights: those of its phrase, or its share when the phrases suit another wipe.
std::vector<int> syllablesByStep(const Lyric& lyric, std::span<const WipeStep> wipe)
{
    std::vector<int> byPhrase;
    byPhrase.reserve(lyric.phrases.size());
    for (const Phrase& phrase : lyric.phrases)
        byPhrase.push_back(static_cast<int>(phrase.syllables.size()));

    const auto all = static_cast<int>(lyric.syllables());
    std::vector<int> byShare;
    int lit = 0;
    for (const WipeStep& step : wipe) {
        if (step.percent) {
            byShare.push_back(std::clamp(static_cast<int>(std::lround(*step.percent / 100 * all)), lit, all) - lit);
            lit += byShare.back();
        }
    }
    byShare.back() += all - lit;
    return byPhrase.size() == byShare.size() ? byPhrase : byShare;
}

/// By how many octaves the tune must move to lie well on an instrument.
int octavesFor(const Instrument& instrument, const Tune& tune)
{
    std::vector<int> pitches;
    for (const auto& [picture, melody] : tune.melodies)
        for (const Tone& tone : melody)
            pitches.push_back(tune.key.pitch(tone.step.value_or(Key::tonic)));
    const auto [lowest, highest] = std::ranges::minmax(pitches);
    return static_cast<int>(std::lround((instrument.centre - (lowest + highest) / 2.0) / 12));
}

class Arranger {
public:
    Arranger(const SongScore& score, const Words& words, const Tune& tune)
        : tune_(tune), end_(score.end), lines_(linesOf(score)), grid_(gridFor(lines_, score.end, tune.style))
    {
        placeLines();
        for (SungLine& sung : lines_)
            sing(sung, words);
        fillGaps();
    }

    Arrangement result() const
    {
        Melody both = lead_;
        append(both, second_, 0);
        const Band band(tune_.style, tune_.key, grid_, both);
        Arrangement arrangement{play(lead_, tune_.lead, leadLevel), band.play(lastChordSeconds), end_};
        arrangement.backing.push_back(play(second_, tune_.second, secondLevel));
        arrangement.backing.push_back(band.strings(stringsFrom_.value_or(grid_.beats())));
        return arrangement;
    }

private:
    void placeLines()
    {
        int next = grid_.beats();
        for (SungLine& sung : lines_ | std::views::reverse) {
            sung.beat = grid_.downbeatNear(sung.lightsAt);
            sung.room = next - sung.beat;
            next = sung.beat;
        }
    }

    /// The mean over all showings of a line, so that it has one rhythm although the tempo bends.
    double secondsPerBeat(const LyricLine& line) const
    {
        double sum = 0;
        int showings = 0;
        for (const SungLine& sung : lines_) {
            if (sung.line == &line) {
                sum += grid_.seconds(sung.beat + 1) - grid_.seconds(sung.beat);
                ++showings;
            }
        }
        return sum / showings;
    }

    void sing(SungLine& sung, const Words& words)
    {
        const LyricLine& line = *sung.line;
        if (!words.lyrics.contains(line.picture))
            throw std::runtime_error(fmt::format("picture {} has no words", line.picture));
        sung.melody =
            setRhythm(tune_.melodies.at(line.picture), syllablesByStep(words.lyrics.at(line.picture), line.wipe),
                      line.wipe, secondsPerBeat(line), sung.room);
        const Tone& last = sung.melody.back();
        const auto bars = static_cast<int>(std::max(last.start, last.end() - 1) / beatsPerBar) + 1;
        sung.beats = std::min(sung.room, beatsPerBar * (bars == 3 ? 4 : bars));
        append(lead_, sung.melody, sung.beat);
    }

    void fillGaps()
    {
        introduce(0, lines_.front().beat);
        for (std::size_t count = 1; count < lines_.size(); ++count) {
            const SungLine& before = lines_[count - 1];
            if (count == 1)
                introduce(before.beat + before.beats, lines_[count].beat); // The first line may be shown at 0 s.
            else
                echo(count, lines_[count].beat);
            leadIn(before.beat + before.beats, lines_[count].beat);
        }
        echo(lines_.size(), grid_.beats());
        leadIn(0, lines_.front().beat);
        cadence();
    }

    /// The beats from `from` that quotations may fill: whole bars, with one left over to lead on to `to`.
    int roomToQuote(int from, int to) const { return ((to - from) / beatsPerBar - 1) * beatsPerBar; }

    /// The first lines after `from` and then the song's last, as far as they fit before `to`.
    void introduce(int from, int to)
    {
        int room = roomToQuote(from, to) - lines_.back().beats;
        if (room < 0)
            return;
        std::vector<const SungLine*> quoted;
        for (auto sung = std::ranges::find(lines_, to, &SungLine::beat); sung != lines_.end() && sung->beats <= room;
             ++sung) {
            quoted.push_back(&*sung);
            room -= sung->beats;
        }
        quoted.push_back(&lines_.back());
        quote(quoted, from + room);
    }

    /// The last of the first `count` lines once more, as many as fit before `to`.
    void echo(std::size_t count, int to)
    {
        const int from = lines_[count - 1].beat + lines_[count - 1].beats;
        int room = roomToQuote(from, to);
        std::vector<const SungLine*> quoted;
        for (; count > 0 && lines_[count - 1].beats <= room; --count) {
            quoted.insert(quoted.begin(), &lines_[count - 1]);
            room -= lines_[count - 1].beats;
        }
        quote(quoted, from + room);
        if (!quoted.empty() && !stringsFrom_)
            stringsFrom_ = from;
    }

    void quote(std::span<const SungLine* const> quoted, int beat)
    {
        for (const SungLine* sung : quoted) {
            append(second_, sung->melody, beat);
            beat += sung->beats;
        }
    }

    /// Over the dominant, a falling scale tells the child that the next line is about to start.
    void leadIn(int from, int to)
    {
        if (to - from >= beatsPerBar)
            append(second_, parseMelody("[5] 5 4 3 2"), to - 2);
    }

    /// Subdominant, dominant and home, or as much of that as there is time for after the last line.
    void cadence()
    {
        Melody close;
        append(close, parseMelody("[4] 6- 4- [5] 2- 7,- [1] 1-------"), grid_.beats() - 4);
        const double free =
            std::max<double>(lines_.back().beat + lines_.back().melody.back().end(), grid_.beats() - beatsPerBar);
        std::erase_if(close, [&](const Tone& tone) { return tone.start < free; });
        append(second_, close, 0);
    }

    Part play(const Melody& melody, const Instrument& instrument, double level) const
    {
        Part part = solo(melody, instrument, tune_.key, grid_, octavesFor(instrument, tune_));
        part.level = level;
        return part;
    }

    const Tune& tune_;
    double end_;
    std::vector<SungLine> lines_;
    BeatGrid grid_;
    Melody lead_;
    Melody second_;
    std::optional<int> stringsFrom_;
};

} // namespace

Audio Arrangement::render() const
{
    std::vector<Part> parts = backing;
    parts.push_back(lead);
    Audio audio = synthesise(parts, seconds);
    audio.fadeOut(1.2);
    return audio;
}

Arrangement arrange(const SongScore& score, const Words& words, const Tune& tune)
{
    return Arranger(score, words, tune).result();
}

} // namespace sonarin::content
