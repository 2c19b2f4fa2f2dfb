/*
 * Makes the parts that accompany a melody and, with solo(), the melody's own part. The constructor
 * harmonises the melody into one chord per beat. From then on strokes() turns a pattern into spans
 * counted in beats, the bass and chord players pick pitches from the chord at each stroke's start,
 * and note() converts beats to seconds through the grid. Bass, chords and strings ask clashes() so
 * as to give way to the melody.
 */
#include "content/sound/Band.h"

#include "content/sound/Harmony.h"

#include <algorithm>
#include <cmath>

namespace sonarin::content {
namespace {

// Bass and chords each keep to one octave below the melody, which also makes every change of chord a small move.
constexpr int lowestBass = 40;
constexpr int lowestChordNote = 54;

constexpr int triangle = 81;

int inOctaveFrom(int lowest, int pitch)
{
    return lowest + semitonesAbove(lowest, pitch);
}

// Off-beats are softer and downbeats louder. The beat just after the last counts as a downbeat
// without asking the grid.
int accent(double beat, const BeatGrid& grid)
{
    if (beat != std::floor(beat))
        return -6;
    return beat >= grid.beats() || grid.placeInBar(static_cast<int>(beat)) == 0 ? 6 : 0;
}

} // namespace

Part solo(const Melody& melody, const Instrument& instrument, const Key& key, const BeatGrid& grid, int octaves)
{
    Part part{instrument};
    for (const Tone& tone : melody) {
        if (!tone.step)
            continue;
        const double start = grid.seconds(tone.start);
        const double seconds = grid.seconds(tone.end()) - start;
        const double tonguing = std::min(0.06, seconds / 5); // Keeps repeated notes apart.
        part.notes.push_back(
            {start, start + seconds - tonguing, key.pitch(*tone.step) + 12 * octaves, 88 + accent(tone.start, grid)});
    }
    return part;
}

Band::Band(const Style& style, const Key& key, BeatGrid grid, Melody melody)
    : style_(style), key_(key), grid_(std::move(grid)), melody_(std::move(melody)),
      chords_(harmonise(melody_, key_, grid_))
{
}

std::vector<Part> Band::play(double lastChordSeconds) const
{
    std::vector<Part> parts;
    const double end = grid_.seconds(grid_.beats());
    const auto add = [&](Part part, const auto& lastPitches, int velocity) {
        for (const int pitch : lastPitches)
            if (lastChordSeconds > 0)
                part.notes.push_back({end, end + lastChordSeconds, pitch, velocity});
        parts.push_back(std::move(part));
    };
    add(bass(), std::array{inOctaveFrom(lowestBass, key_.keyNote)}, 80);
    add(drums(), std::array{triangle}, 60);
    for (const Style::Player& player : style_.chords)
        add(chords(player), voicing(Key::tonic), 76);
    return parts;
}

Part Band::strings(int firstBeat) const
{
    Part part{instrumentNamed("strings"), -14};
    for (double beat = firstBeat; beat < grid_.beats(); beat = nextChange(beat))
        for (const int pitch : voicing(chordAt(beat)))
            if (const Stroke held{'o', beat, nextChange(beat)}; !clashes(pitch, held))
                part.notes.push_back(note(held, pitch));
    return part;
}

// A pattern has four symbols to a beat: '.' rests, '-' lengthens the stroke before it and any
// other starts a new one, so "R--." sounds for 0.75 of a beat.
std::vector<Band::Stroke> Band::strokes(Pattern pattern) const
{
    std::vector<Stroke> result;
    for (int beat = 0; beat < grid_.beats(); ++beat) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const char symbol = pattern.at(4 * grid_.placeInBar(beat) + quarter);
            const double start = beat + quarter / 4.0;
            // A stroke stops where its chord changes: begun at 1.5 and lengthened to 2.25, it ends
            // at 2 if the chord changes there. The very first symbol must not be '-', as there is
            // no stroke to lengthen yet.
            if (symbol == '-')
                result.back().end = std::min(start + 0.25, nextChange(result.back().start));
            else if (symbol != '.')
                result.push_back({symbol, start, start + 0.25});
        }
    }
    return result;
}

Part Band::bass() const
{
    Part part{instrumentNamed(style_.bass.instrument), -7};
    std::optional<int> chordBefore;
    for (const Stroke& stroke : strokes(style_.bass.pattern)) {
        const int chord = chordAt(stroke.start);
        const auto triad = key_.triad(chord);
        // The symbol's place in "RTF" is its index in the triad; any other symbol makes at()
        // throw.
        const int wanted = triad.at(Pattern("RTF").find(stroke.symbol));
        // The first stroke on a new chord is the root whatever the pattern says, and so is one
        // that would clash.
        const int pitch = chord != chordBefore || clashes(wanted, stroke) ? triad[0] : wanted;
        part.notes.push_back(note(stroke, inOctaveFrom(lowestBass, pitch)));
        chordBefore = chord;
    }
    return part;
}

Part Band::chords(const Style::Player& player) const
{
    Part part{instrumentNamed(player.instrument), style_.chords.size() == 1 ? -6.0 : -9.0};
    for (const Stroke& stroke : strokes(player.pattern)) {
        const auto voices = voicing(chordAt(stroke.start));
        if (stroke.symbol == 'x' || stroke.symbol == 'o') {
            for (const int pitch : voices)
                if (!clashes(pitch, stroke))
                    part.notes.push_back(note(stroke, pitch));
        } else {
            // '1' to '3' are the voices from the lowest up, and '4' is the lowest an octave
            // higher. A clashing voice gives way to the next one, taken from the lower octave: '5'
            // then plays as '3'.
            const auto voice = [&](int index) { return voices.at(index % 3) + 12 * (index / 3); };
            const int index = stroke.symbol - '1';
            part.notes.push_back(note(stroke, voice(clashes(voice(index), stroke) ? (index + 1) % 3 : index)));
        }
    }
    return part;
}

Part Band::drums() const
{
    Part part{drumKit, style_.drumLevel};
    for (const Style::Drum& drum : style_.drums)
        for (const Stroke& stroke : strokes(drum.pattern))
            part.notes.push_back(note(stroke, drum.key));
    return part;
}

int Band::chordAt(double beat) const
{
    return chords_.at(static_cast<std::size_t>(beat));
}

// The first later beat with another chord, or the grid's end: with the chords 1 1 4 4, 0.5 gives 2
// and 2 gives 4.
double Band::nextChange(double beat) const
{
    auto next = static_cast<int>(beat);
    while (next < grid_.beats() && chordAt(next) == chordAt(beat))
        ++next;
    return next;
}

std::array<int, 3> Band::voicing(int chord) const
{
    auto pitches = key_.triad(chord);
    for (int& pitch : pitches)
        pitch = inOctaveFrom(lowestChordNote, pitch);
    // Moving pitches into the octave can turn the triad round: 60 64 67 becomes 60 64 55, which is
    // sorted to 55 60 64.
    std::ranges::sort(pitches);
    return pitches;
}

/// Whether the melody stays a semitone from `pitch` for longer than a passing note would.
bool Band::clashes(int pitch, const Stroke& stroke) const
{
    return std::ranges::any_of(melody_, [&](const Tone& tone) {
        // A short stroke clashes only if a single tone covers all of it, a longer one from 0.75 of
        // a beat on.
        if (!tone.step || tone.overlap(stroke.start, stroke.end) < std::min(stroke.end - stroke.start, 0.75))
            return false;
        // 11 semitones up is one semitone down in another octave, so both neighbours of the pitch
        // count.
        const int interval = semitonesAbove(pitch, key_.pitch(*tone.step));
        return interval == 1 || interval == 11;
    });
}

Note Band::note(const Stroke& stroke, int pitch) const
{
    const int velocity = (stroke.symbol == 'o' ? 62 : 78) + accent(stroke.start, grid_);
    return {grid_.seconds(stroke.start), grid_.seconds(stroke.end), pitch, velocity};
}

} // namespace sonarin::content
