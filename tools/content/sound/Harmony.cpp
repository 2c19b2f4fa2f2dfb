/*
 * Gives every beat of a grid one of the key's seven chords by the least sum of costs. harmonise
 * hands cheapestPath the price of a chord on a beat, from strangeness and misfit, and the price of
 * a move between beats, from changeCost. All prices are finite, so a high one discourages a chord
 * but some path always exists.
 */
#include "content/sound/Harmony.h"

#include "content/sound/CheapestPath.h"

namespace sonarin::content {
namespace {

/// Children's songs live on the chords of do, fa and sol, and have no use for diminished or augmented ones.
double strangeness(const Key& key, int chord)
{
    constexpr std::array byRoot{0.0, 0.2, 0.4, 0.06, 0.05, 0.2, 0.12};
    const auto triad = key.triad(chord);
    return triad[2] - triad[0] == 7 ? byRoot.at(chord) : 10;
}

// The worst clash of a step with the chord, or 0 if the chord contains it. Over the tonic chord of
// a major key, step 3 scores 1.3 (a semitone above the third), step 6 scores 1.0 (11 above the
// root) and step 1 the basic 0.7.
double dissonance(const Key& key, int chord, int step)
{
    double worst = 0.7;
    for (const int pitch : key.triad(chord)) {
        const int interval = semitonesAbove(pitch, key.pitch(step));
        if (interval == 0)
            return 0;
        if (interval == 1 || interval == 11)
            worst = std::max(worst, interval == 1 ? 1.3 : 1.0);
    }
    return worst;
}

/// How badly a chord suits a tone during one beat. Long notes and those on the beat count most.
double misfit(const Key& key, int chord, const Tone& tone, int beat)
{
    const double overlap = tone.overlap(beat, beat + 1);
    if (overlap == 0)
        return 0;
    // A marked chord replaces the judgement of the step, and binds only those beats at whose start
    // its tone already sounds.
    if (tone.chord)
        return tone.start <= beat && chord != tone.chord ? 100 : 0;
    if (!tone.step)
        return 0;
    const bool isLong = tone.length > 1;
    const bool comesHome = isLong && *tone.step % Key::steps == Key::tonic;
    const double weight = overlap * (tone.start <= beat ? 1.4 : 0.6) * (isLong ? 1.6 : 1);
    return weight * (dissonance(key, chord, *tone.step) + (comesHome && chord != Key::tonic ? 0.3 : 0));
}

double changeCost(int from, int to, int placeInBar)
{
    // Staying costs 0.2 at a bar line, more than the 0.15 - 0.1 = 0.05 of going from dominant to
    // tonic there, so harmony tends to move with the bar.
    if (from == to)
        return placeInBar == 0 ? 0.2 : 0;
    constexpr std::array byPlace{0.15, 1.5, 0.45, 1.5};
    const bool fallsAFifth = (from + Key::subdominant) % Key::steps == to;
    const bool goesBackwards = from == Key::dominant && (to == Key::subdominant || to == 1);
    return byPlace.at(placeInBar) - (fallsAFifth ? 0.1 : 0) + (goesBackwards ? 0.4 : 0);
}

} // namespace

std::vector<int> harmonise(const Melody& melody, const Key& key, const BeatGrid& grid)
{
    const auto cost = [&](int beat, int chord) {
        double sum = strangeness(key, chord) + (beat == 0 && chord != Key::tonic ? 2 : 0);
        for (const Tone& tone : melody)
            sum += misfit(key, chord, tone, beat) * (grid.placeInBar(beat) == 0 ? 1.5 : 1);
        return sum;
    };
    return cheapestPath(grid.beats(), Key::steps, cost,
                        [&](int beat, int from, int to) { return changeCost(from, to, grid.placeInBar(beat)); });
}

} // namespace sonarin::content
