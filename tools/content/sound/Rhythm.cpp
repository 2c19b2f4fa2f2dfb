/*
 * Places the syllables of a line on quarter-beat slots so that they follow a light wiping over the
 * text. followLight turns the light's steps into beats for each syllable, cheapestPath picks the
 * slots by placeCost and lengthCost, and setRhythm writes them back as starts and lengths.
 * Syllables and tones share one index, so the syllable counts must add up to the number of tones.
 */
#include "content/sound/Rhythm.h"

#include "content/sound/CheapestPath.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sonarin::content {
namespace {

constexpr int slotsPerBeat = 4;

/// Where the light would put a syllable, in beats.
struct Syllable {
    double start = 0;
    double end = 0;
    bool afterBreath = false;
    bool beforeBreath = false;
};

/// Shares the beats of one progress step among its notes.
void spread(std::span<const Tone> tones, double start, double end, bool breathFollows, std::vector<Syllable>& syllables)
{
    std::vector<double> shares;
    for (const Tone& tone : tones)
        shares.push_back(tone.length);
    // A syllable before a breath gets a larger share: lengths of 0.5 and 0.5 over 1.3 beats are
    // lit for 0.5 and 0.8.
    if (breathFollows && !shares.empty())
        shares.back() = std::max(shares.back(), 0.8);
    const double beatsPerShare = (end - start) / std::reduce(shares.begin(), shares.end());
    for (const double share : shares) {
        const bool afterBreath = syllables.empty() || syllables.back().beforeBreath;
        syllables.push_back({.start = start, .end = start + share * beatsPerShare, .afterBreath = afterBreath});
        start = syllables.back().end;
    }
    if (breathFollows && !syllables.empty())
        syllables.back().beforeBreath = true;
}

// Takes one of `counts` for each step with a percent. A step without one only passes time, and
// makes the syllable before it end in a breath.
std::vector<Syllable> followLight(std::span<const Tone> tones, std::span<const int> counts,
                                  std::span<const WipeStep> wipe, double secondsPerBeat)
{
    std::vector<Syllable> syllables;
    auto count = counts.begin();
    double beat = 0;
    for (auto step = wipe.begin(); step != wipe.end(); ++step) {
        const double end = beat + step->seconds / secondsPerBeat;
        const bool breathFollows = step + 1 == wipe.end() || !step[1].percent;
        if (step->percent)
            spread(tones.subspan(syllables.size(), *count++), beat, end, breathFollows, syllables);
        beat = end;
    }
    return syllables;
}

double beatOf(int slot)
{
    return static_cast<double>(slot) / slotsPerBeat;
}

/// A syllable wants to be near its light and on a strong part of the beat, above all when it ends a phrase.
double placeCost(const Syllable& syllable, int slot)
{
    constexpr double weakness[] = {0, 0.3, 0.04, 0.25, 0.01, 0.3, 0.04, 0.25};
    const double early = syllable.start - beatOf(slot);
    // After a breath, a note half a beat ahead of its light costs 0.75 and one half a beat behind
    // 0.25; within a phrase either costs 0.0625.
    const double straying = early * early * (syllable.afterBreath ? (early > 0 ? 3 : 1) : 0.25);
    const double tooLate = syllable.beforeBreath && beatOf(slot) > syllable.end - 0.25 ? 2 : 0;
    return straying + tooLate + weakness[slot % std::size(weakness)] * (syllable.beforeBreath ? 6 : 1);
}

/// A note wants to keep its written length, and not to be held from a weak place across a beat.
double lengthCost(double wantedBeats, int slot, int nextSlot)
{
    if (nextSlot <= slot)
        return forbidden;
    const int place = slot % slotsPerBeat;
    // From slot 2 a note may last until slot 4, the next beat; until slot 5 it is already held
    // across it.
    const bool syncopated = place != 0 && place + nextSlot - slot > slotsPerBeat;
    // The logarithm makes twice the wanted length cost as much as half of it: 0.15.
    const double distortion = std::log2(beatOf(nextSlot - slot) / wantedBeats);
    return 0.15 * distortion * distortion + (syncopated ? 0.35 : 0);
}

} // namespace

Melody setRhythm(Melody written, std::span<const int> syllables, std::span<const WipeStep> wipe, double secondsPerBeat,
                 int room)
{
    const int count = static_cast<int>(written.size());
    if (count > room * slotsPerBeat)
        throw std::runtime_error("too many syllables for the time that the line has");
    double seconds = 0;
    for (const WipeStep& step : wipe)
        seconds += step.seconds;
    // A light that outlasts the room is fitted into it by a longer beat: 5 s in 8 beats count as
    // 0.625 s per beat, even at a tempo of 0.5.
    const auto lit = followLight(written, syllables, wipe, std::max(secondsPerBeat, seconds / room));

    // Each tone needs a later slot than the one before, so `count` is added to leave enough slots
    // even under a short light. A first syllable lit from 0 may only take slot 0.
    const auto slots = cheapestPath(
        count, std::min(room * slotsPerBeat, count + static_cast<int>(lit.back().end * slotsPerBeat)),
        [&](int i, int slot) { return i == 0 && slot > 0 && lit[0].start == 0 ? forbidden : placeCost(lit[i], slot); },
        [&](int i, int from, int to) { return lengthCost(lit[i].start - lit[i - 1].start, from, to); });

    for (int i = 0; i < count; ++i) {
        Tone& tone = written[i];
        tone.start = beatOf(slots[i]);
        tone.length = (i + 1 < count ? beatOf(slots[i + 1]) : room) - tone.start;
        // The rest of the gap stays silent for the breath. For a tone at 2 with the next at 5,
        // light until 3.5 gives a length of 1.5, and light until 2.25 the minimum of 0.75.
        if (lit[i].beforeBreath)
            tone.length = std::min(tone.length, std::max(lit[i].end - tone.start, 0.75));
    }
    return written;
}

} // namespace sonarin::content
