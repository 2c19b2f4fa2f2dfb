/*
 * Checks how songs are arranged, synthesised and stored. Some tests write small tunes to a
 * temporary folder or build grids and melodies in place, then look at notes, chords, messages and
 * levels. The others decode Ogg files from the build folder, so the content has to be built before
 * they run, and compare them with the song table and the tune sources. Both kinds judge a pitch by
 * correlating samples with a turning wave, and judge timing by the moments at which the lyrics
 * light up.
 */
#include "content/SongFiles.h"
#include "content/SourceError.h"
#include "content/sound/Arrangement.h"
#include "content/sound/BeatGrid.h"
#include "content/sound/Harmony.h"
#include "content/sound/Synthesiser.h"
#include "engine/base/Handle.h"
#include "scenes/songs/SongTable.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

namespace sonarin::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Path built = Path(SONARIN_BUILD_DIR) / "content";

using OggFile = Handle<SNDFILE, sf_close>;

// The buffer has one float per frame while `sf_read_float` counts single values, so the file must
// have one channel.
Audio decode(const Path& ogg)
{
    SF_INFO format{};
    const OggFile file{sf_open(ogg.c_str(), SFM_READ, &format)};
    Audio audio{std::vector<float>(format.frames)};
    sf_read_float(file.get(), audio.samples.data(), format.frames);
    return audio;
}

// Copies the samples between two times in seconds. A `to` beyond the sound is cut to its end;
// `from` is not, so it must lie inside.
Audio excerpt(const Audio& audio, double from, double to)
{
    const float* const samples = audio.samples.data();
    return {{samples + Audio::sampleAt(from), samples + std::min(Audio::sampleAt(to), audio.samples.size())}};
}

float peakOf(const Audio& audio)
{
    float peak = 0;
    for (const float sample : audio.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The amplitude of one MIDI pitch in a short sound.
double strengthOf(int pitch, const Audio& audio)
{
    // Pitch 69 is 440 Hz and 12 semitones double the frequency, so pitch 81 turns by 2 * pi * 880
    // / `Audio::rate` per sample.
    const double turn = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / Audio::rate;
    // The wanted pitch adds up in one direction while others mostly cancel out. A steady sine of
    // amplitude 0.5 sums to about 0.25 per sample, which the factor 2 below turns back into 0.5.
    std::complex<double> sum;
    double phase = 0;
    for (const double sample : audio.samples)
        sum += sample * std::polar(1.0, phase += turn);
    return 2 * std::abs(sum) / static_cast<double>(audio.samples.size());
}

/// A line at 0 s, a rest, a line cut short, one picture with two wipes, uneven gaps and an interlude.
const SongScore awkward{
    .lines = {{.picture = 1, .wipe = {upTo(50, 1.5), rest(1), upTo(100, 1.3)}},
              {.picture = 2, .wipe = {upTo(100, 3.2)}},
              {.picture = 1, .wipe = {upTo(100, 6)}}},
    .timeline = {{0, line(1)}, {4.2, line(2)}, {8.1, line(3)}, {12.1, line(2)}, {26.4, line(1)}},
    .end = 36,
};

class SoundTest : public testing::Test {
protected:
    // The words are read first because the tune is read against them. The file names chosen here
    // are those that the fault messages show.
    Arrangement arranged(const std::string& tune) const
    {
        writeFile(folder / "words.txt", "title: Pagi\n1: Pa-gi ce-rah | ber-se-ri\n2: A-yo ber-nya-nyi\n");
        writeFile(folder / "tune.txt", tune);
        Sources sources(folder.path());
        const Words words = readWords(sources, "words.txt");
        return arrange(awkward, words, readTune(sources, "tune.txt", words));
    }

    // Seven notes for picture 1 and five for picture 2, as many as the syllables above; the text
    // after the # adds none.
    const std::string melodies = "1: 1 2 3 5 | 6 5 3 # the question\n2: 4 3 2- 7, 1\n";
    test::TempDir folder;
};

TEST_F(SoundTest, StraightOrSwungEachSyllableHasANoteWhileItIsLit)
{
    struct Lit {
        double from, to;
        int syllables;
    };
    for (const std::string style : {"march", "swing"}) {
        SCOPED_TRACE(style);
        const auto notes = arranged("style: " + style + "\n" + melodies).lead.notes;
        // The pictures come in the order 1, 2, 1, 2, 1, which makes 7 + 5 + 7 + 5 + 7 syllables.
        // This has to stop the test on failure, because the loop moves an iterator by these
        // counts.
        ASSERT_EQ(notes.size(), 31U);
        auto note = notes.begin();
        // The first line lights up from 0.25 to 1.75 s, rests for 1 s and ends at 4.05 s. The
        // third would last until 14.35 s, but its successor lights up from 12.35 s, so all seven
        // notes must fit in before that.
        for (const auto [from, to, syllables] : {Lit{0.25, 1.75, 4},
                                                 {2.75, 4.05, 3},
                                                 {4.45, 7.65, 5},
                                                 {8.35, 12.35, 7},
                                                 {12.35, 15.55, 5},
                                                 {26.65, 28.15, 4},
                                                 {29.15, 30.45, 3}}) {
            EXPECT_NEAR(note->start, from, 0.25);
            note += syllables;
            // `note` now stands on the next group, so the last note of this one is just before it.
            EXPECT_NEAR(note[-1].end, to, 0.35);
        }
    }
}

TEST_F(SoundTest, TheLeadIsHeardAboveTheBandWhichPlaysOnUntilTheSongEnds)
{
    const Arrangement arrangement = arranged("key: D major\nlead: recorder\n" + melodies);
    writeOgg(arrangement.render(), folder / "song.ogg");
    const Audio song = decode(folder / "song.ogg");

    constexpr double audible = 0.05; // More than any overtone of the band.
    EXPECT_EQ(arrangement.lead.notes.front().pitch, 74);
    for (const Note& note : arrangement.lead.notes) {
        const Audio heard = excerpt(song, note.start + 0.03, note.start + 0.13);
        EXPECT_GT(strengthOf(note.pitch, heard), audible) << "at " << note.start;
    }
    // Note 3 is the last one before the rest, which lasts from 1.75 to 2.75 s, so by 2.3 s it must
    // have died down.
    EXPECT_LT(strengthOf(arrangement.lead.notes[3].pitch, excerpt(song, 2.3, 2.5)), audible) << "in the wipe's rest";
    for (int second = 0; second < awkward.end - 1; ++second)
        EXPECT_GT(excerpt(song, second, second + 1).loudness(), -34) << "at " << second;
    EXPECT_NEAR(song.seconds(), awkward.end, 0.01);
    EXPECT_LT(peakOf(excerpt(song, awkward.end - 0.05, awkward.end)), 0.01);
}

TEST_F(SoundTest, AFaultInATuneIsReportedWithItsLine)
{
    for (const auto& [tune, message] : std::initializer_list<std::pair<std::string, std::string>>{
             {"1: 1 2 3", "tune.txt:1: 3 notes for the 7 syllables of \"Pagi cerah berseri\""},
             {"2: 1 2 3 4 5", "tune.txt: picture 1 has no melody"},
             {"2: 1 2 8 4 5", "tune.txt:1: \"8\" is not a note"},
             {melodies + "3: 1", "tune.txt:3: picture 3 has no words"},
             {melodies + "lead: kazoo", "tune.txt:3: \"kazoo\" is not one of: piano"},
             {melodies + "stile: pop", "tune.txt:3: unknown key \"stile\""},
         })
        EXPECT_THAT([&] { arranged(tune); }, ThrowsMessage<SourceError>(HasSubstr(message)));
}

TEST_F(SoundTest, EvenFarTooLoudSoundDoesNotClip)
{
    const Part chord{instrumentNamed("piano"), 0, {{0, 1, 60, 100}, {0, 1, 67, 100}}};
    Audio audio = synthesise({&chord, 1}, 1);
    audio.level(14);
    // The sound must exceed full scale before it is written, or the last check would prove
    // nothing.
    ASSERT_GT(peakOf(audio), 1.2);
    writeOgg(audio, folder / "loud.ogg");
    EXPECT_LT(peakOf(decode(folder / "loud.ogg")), 1);
}

TEST(BeatGridTest, UnevenLinesStartOnDownbeatsOfANearlySteadyBeat)
{
    const std::vector starts{22.0, 26.6, 30.8, 35.4, 42.0, 46.4, 51.9, 56.3, 82.3};
    const BeatGrid grid = BeatGrid::fit(starts, styleNamed("march"));
    // A line may miss its downbeat by 0.121 s, but each beat must last between 0.535 and 0.565 s.
    // The grid may thus bend towards the lines only a little at a time.
    for (const double start : starts)
        EXPECT_NEAR(grid.seconds(grid.downbeatNear(start)), start, 0.121);
    for (int beat = 0; beat < grid.beats(); ++beat)
        EXPECT_NEAR(grid.seconds(beat + 1) - grid.seconds(beat), 0.55, 0.015) << "beat " << beat;
}

TEST(HarmonyTest, ChordsFollowTheMelodyUnlessTheyAreWritten)
{
    const BeatGrid grid({{0, 0}, {16, 8}}, styleNamed("march"));
    const auto chordsOf = [&](const std::string& notes) {
        std::string degrees;
        // Chords count from 0, written degrees from 1.
        for (const int chord : harmonise(parseMelody(notes), Key{}, grid))
            degrees += std::to_string(chord + 1);
        return degrees;
    };
    // Each of the four phrases yields four digits. In the second case the written [6] replaces the
    // chord of the last phrase, though its melody is the same.
    EXPECT_EQ(chordsOf("1 2 3- 5- 3- | 4 5 6- 1'- 6- | 5- 2 3 2- 7,- | 1-------"), "1111444455551111");
    EXPECT_EQ(chordsOf("1 2 3- 5- 3- | 4 5 6- 1'- 6- | 5- 2 3 2- 7,- | [6] 1-------"), "1111444455556666");
}

/// Whether a note, with its first overtones, makes up much of all that is heard in its middle.
bool standsOut(const Note& note, const Audio& music)
{
    const double middle = std::midpoint(note.start, note.end);
    const Audio heard = excerpt(music, middle - 0.02, middle + 0.02);
    double own = 0;
    // These intervals are 1, 2, about 3 and 4 times the frequency. A sine of amplitude a has the
    // mean power a * a / 2, so `own` can be compared with the mean square of all samples.
    for (const int overtone : {0, 12, 19, 24})
        own += std::pow(strengthOf(note.pitch + overtone, heard), 2) / 2;
    const double all = std::inner_product(heard.samples.begin(), heard.samples.end(), heard.samples.begin(), 0.0);
    return own > 0.3 * all / static_cast<double>(heard.samples.size());
}

/// For what share of the time in which the light moves along a line one of the notes sounds. `until` cuts the line off.
double shareSung(const LyricLine& line, double shownAt, double until, const std::vector<Note>& notes)
{
    double lit = 0;
    double sung = 0;
    double from = shownAt + line.fadeIn;
    for (const WipeStep& step : line.wipe) {
        // With a `fadeIn` of 0.25 s, a line shown at 8.1 s with a wipe of 6 s and cut off at 12.1
        // s counts as lit for 3.75 s.
        const double to = std::min(from + step.seconds, until);
        // A rest moves `from` onwards but counts neither as lit nor as sung.
        if (step.percent && to > from) {
            lit += to - from;
            for (const Note& note : notes)
                sung += std::max(0.0, std::min(to, note.end) - std::max(from, note.start));
        }
        from = to;
    }
    // A line that never lights up passes, which also avoids a division by zero.
    return lit > 0 ? sung / lit : 1;
}

class BuiltSongSoundTest : public testing::TestWithParam<std::size_t> {
protected:
    std::vector<Note> lead() const
    {
        Sources sources(SONARIN_CONTENT_SOURCES);
        const Words words = readWords(sources, wordsOf(score));
        return arrange(score, words, readTune(sources, tuneOf(score), words)).lead.notes;
    }

    const SongScore& score = songTable()[GetParam()].score;
    // Its path is made from `score`, so `score` must stay declared before it.
    const Audio music = decode(built / folderOf(score) / (score.music() + ".ogg"));
};

TEST_P(BuiltSongSoundTest, ALeadThatAChildCanSingIsHeardWhileEachLineLightsUp)
{
    std::vector<Note> notes = lead();
    // These are copies of the two notes, so they survive the removal of notes below.
    const auto [lowest, highest] = std::ranges::minmax(notes, {}, &Note::pitch);
    constexpr int lowA = 57;
    constexpr int highE = 76;
    // The range is 19 semitones. A melody that spans 12 of them may start at most 7 above the low
    // A.
    EXPECT_LE(semitonesAbove(lowA, lowest.pitch) + highest.pitch - lowest.pitch, highE - lowA) << "in no octave";

    // From here on, only notes that can be picked out of the finished mix count as sung.
    std::erase_if(notes, [&](const Note& note) { return !standsOut(note, music); });
    double until = score.end;
    // Going backwards, the start of each line is at hand as the cut-off for the one before it.
    // Cues without a valid line number do not cut a line off.
    for (auto cue = score.timeline.rbegin(); cue != score.timeline.rend(); ++cue) {
        if (const int number = cue->direction.line; number >= 1 && number <= std::ssize(score.lines)) {
            EXPECT_GT(shareSung(score.lines[number - 1], cue->at, until, notes), 0.6) << "the line at " << cue->at;
            until = cue->at;
        }
    }
}

TEST_P(BuiltSongSoundTest, ItIsAsLoudAsTheOthersWithoutAHoleAndDiesAwayAtItsEnd)
{
    const Audio title = decode(built / folderOf(score) / "sfx/judul.ogg");
    EXPECT_LT(title.seconds(), 3);
    for (const Audio* audio : {&music, &title}) {
        EXPECT_NEAR(audio->loudness(), -19, 1);
        EXPECT_LT(peakOf(*audio), 1);
    }

    EXPECT_NEAR(music.seconds(), score.end, 0.01);
    // The windows stop before the last second, where the music may die away.
    for (double from = 0; from < score.end - 1.5; from += 0.5)
        EXPECT_GT(peakOf(excerpt(music, from, from + 0.5)), 0.03) << "at " << from;
    EXPECT_LT(peakOf(excerpt(music, score.end - 0.05, score.end)), 0.02);
}

// The parameter is an index into the song table. GoogleTest needs the names to be unique, so no
// two songs may share a codename.
INSTANTIATE_TEST_SUITE_P(, BuiltSongSoundTest, testing::Range<std::size_t>(0, songTable().size()),
                         [](const auto& song) { return codenameOf(songTable()[song.param].score); });

TEST(BuiltSoundTest, TheMenuMusicLoopsWithoutAClickOrAGap)
{
    const Audio theme = decode(built / "assets/sfx/theme.ogg");
    ASSERT_GT(theme.seconds(), 30);
    // When the music loops, the first sample follows the last, and a jump between them would be
    // heard as a click. The next check rules out a fade to silence before the loop.
    EXPECT_NEAR(theme.samples.back(), theme.samples.front(), 0.03);
    EXPECT_GT(peakOf(excerpt(theme, theme.seconds() - 0.02, theme.seconds())), 0.02);
}

} // namespace
} // namespace sonarin::content
