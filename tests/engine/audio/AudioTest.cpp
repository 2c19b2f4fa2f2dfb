/*
 * Plays generated tones and checks what is heard, when sounds end and how failures are reported.
 * The fixture first opens the audio silent and on a manual clock, where advance moves time and
 * finish callbacks collect the ended ids. Tests about real output open it again, so that SDL
 * writes the samples to a file, which is then measured or searched for silence. Both the files to
 * play and that recording lie in one temporary folder, which is set as the root for file names.
 */
#include "engine/audio/Audio.h"

#include "engine/base/Journal.h"
#include "engine/storage/Files.h"
#include "support/TempDir.h"
#include "support/Waiting.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <sndfile.hh>

namespace sonarin::test {
namespace {

using namespace std::chrono_literals;
using audio::State;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Peak of the tones as a share of full scale. secondsRecordedAt divides by it, so writing and
// measuring must use the same value.
constexpr double toneLevel = 0.5;

class AudioTest : public testing::Test {
protected:
    TempDir assets;
    // Ids in the order their finish callbacks came. Only sounds started through the fixture's play
    // are entered.
    std::vector<int> finished;

    /// SDL's disk driver stands in for the sound card, many times faster than real time. Its variables are set while no
    /// sound thread runs, since such a thread reads the environment, which setting a variable may move under it.
    AudioTest()
    {
        audio::close();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (assets / "output").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        files::setRoots(assets.path(), assets.path());
        writeTone("effect.ogg", 0.25);
        writeTone("song.ogg", 10);
        audio::open({.silent = true, .manualClock = true});
    }

    ~AudioTest() override
    {
        // Closing comes first, while the list that the callbacks write to still exists and before
        // the environment changes.
        audio::close();
        for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(variable);
    }

    void writeTone(const std::string& name, double seconds, int rate = 22050)
    {
        SndfileHandle file(assets / name, SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, rate);
        // Rounded to whole samples: 0.25 seconds at 22050 are 5512.5, which becomes 5513. Tests
        // therefore allow a small difference for this length, while 10 seconds come out exactly.
        std::vector<double> samples(std::lround(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = toneLevel * std::sin(2 * std::numbers::pi * 440 * i / rate);
        ASSERT_EQ(file.write(samples.data(), std::ssize(samples)), std::ssize(samples));
    }

    int play(const std::string& file, bool loop = false, double volume = 1)
    {
        const int id = audio::play(file, loop, volume);
        audio::setFinishCallback(id, [this](int ended) { finished.push_back(ended); });
        return id;
    }

    bool playsOutByItself(int id)
    {
        return waitUntil([&] {
            // Advancing by zero adds no time of its own but lets finish callbacks arrive, so the
            // sound has to end by the running output or clock.
            audio::advance(0s);
            return !finished.empty() && finished.back() == id;
        });
    }

    /// Opens the sound card anew, which starts the file "output" afresh.
    void startRecording() { audio::open({}); }

    void recordAWhile()
    {
        // 200,000 bytes are 50,000 frames of two 16-bit channels, counted from the present size,
        // so earlier output does not shorten the wait.
        const auto target = files::size("output") + 200'000;
        ASSERT_TRUE(waitUntil([&] { return files::size("output") > target; }));
    }

    /// For how many seconds the tone was heard, supposing that it had this volume.
    double secondsRecordedAt(double volume)
    {
        int rate = 0;
        // The rate has to be asked for before closing, since the mixer has no format to report
        // afterwards.
        Mix_QuerySpec(&rate, nullptr, nullptr);
        audio::close();
        const std::string bytes = files::read("output").value();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        double energy = 0;
        // Each sample is scaled so that the expected tone peaks at 1. Energy grows with the square
        // of the volume: a tone twice as loud as supposed would count as four times its length.
        for (const std::int16_t sample : samples)
            energy += std::pow(sample / (32768 * toneLevel * volume), 2);
        return energy / rate; // Two channels, and a sine's mean square is a half.
    }
};

TEST_F(AudioTest, EffectsAndSongsReachTheSoundCardWholeAndAtTheirVolume)
{
    for (const auto& [file, seconds] : {std::pair{"effect.ogg", 0.25}, {"song.ogg", 10.0}}) {
        startRecording();
        const int id = play(file, false, 0.5);
        // The pause puts silence into the recording. It adds no energy, so the result shows
        // whether the sound lost or repeated anything around it.
        audio::pauseAll();
        recordAWhile();
        audio::resumeAll();
        ASSERT_TRUE(playsOutByItself(id)) << file;
        EXPECT_NEAR(secondsRecordedAt(0.5), seconds, seconds * 0.1) << file;
    }
}

TEST_F(AudioTest, ALoopIsHeardUntilItIsPausedStoppedOrMuted)
{
    const auto soundsOn = [this] {
        recordAWhile();
        // The 100,000 zero bytes are half of what recordAWhile has just waited for, so sound from
        // before the silencing cannot reach into them.
        return !files::read("output").value().ends_with(std::string(100'000, '\0'));
    };
    for (const char* file : {"effect.ogg", "song.ogg"}) {
        // The plus turns the lambda into a function pointer, the type the list needs for all three
        // entries.
        for (const auto silence : {audio::pause, audio::stop, +[](int id) { audio::setVolume(id, -1); }}) {
            startRecording();
            const int id = play(file, true);
            EXPECT_TRUE(soundsOn()) << file;
            silence(id);
            EXPECT_FALSE(soundsOn()) << file;
        }
    }
}

TEST_F(AudioTest, OnTheManualClockASoundEndsAfterItsLengthOfUnpausedTime)
{
    const int song = play("song.ogg");
    const int secondSong = play("song.ogg");
    const int looped = play("effect.ogg", true);
    const int stopped = play("effect.ogg");
    EXPECT_THAT(journal::take().at(0), FieldsAre(journal::Kind::sound, "song.ogg"));
    EXPECT_DOUBLE_EQ(audio::duration(song), 10);

    audio::stop(stopped);
    audio::advance(9s);
    audio::pause(song);
    audio::advance(60s);
    EXPECT_EQ(audio::state(song), State::paused);
    audio::resume(song);
    // The song had 9 seconds before its pause, and the 60 paused ones do not count. With 999 ms it
    // stands at 9.999 of 10, one millisecond short.
    audio::advance(999ms);
    EXPECT_THAT(finished, ElementsAre(secondSong));

    audio::advance(1ms);
    EXPECT_THAT(finished, ElementsAre(secondSong, song));
    EXPECT_EQ(audio::state(song), State::stopped);
    EXPECT_EQ(audio::state(looped), State::playing);
}

TEST_F(AudioTest, AFinishCallbackMayStartAndStopSounds)
{
    const int first = audio::play("effect.ogg");
    const int second = play("effect.ogg");
    int third = audio::noSound;
    // Both effects are due in the same step. Stopping the second here must suppress its callback,
    // and the third, though only 0.25 seconds long, must not end within the step that started it.
    audio::setFinishCallback(first, [&](int) {
        audio::stop(first);
        audio::stop(second);
        third = play("effect.ogg");
    });

    audio::advance(1s);
    EXPECT_THAT(finished, IsEmpty());
    audio::advance(1s);
    EXPECT_THAT(finished, ElementsAre(third));
}

TEST_F(AudioTest, ASongStartsWithoutBeingDecoded)
{
    writeTone("long.ogg", 60);
    const auto start = [] { ASSERT_NE(audio::play("long.ogg"), audio::noSound); };
    auto streamed = Duration::max();
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Opening anew frees the stream for the next attempt, and the best of five keeps a chance
        // delay out of the result. The last attempt's song goes on holding the stream.
        audio::open({.silent = true});
        streamed = std::min(streamed, timeOf(start));
    }
    const auto decoded = timeOf(start); // The one stream is taken.
    EXPECT_LT(streamed * 5, decoded);
}

TEST_F(AudioTest, ABadFileGivesNoSoundAndOneErrorThatNamesIt)
{
    files::write(assets / "empty.ogg", "");
    files::write(assets / "text.ogg", "<html>Not found</html>");
    files::write(assets / "cut.ogg", files::read("song.ogg")->substr(0, 200));
    // A million samples at this low rate, fewer than the 60-second tone has that another test
    // plays, so it is not the number of samples in the file that rules it out.
    writeTone("endless.ogg", 1000, 1000);

    for (const char* file : {"missing.ogg", "empty.ogg", "text.ogg", "cut.ogg", "endless.ogg", "files"}) {
        EXPECT_EQ(audio::play(file), audio::noSound) << file;
        EXPECT_THAT(journal::take(), ElementsAre(FieldsAre(journal::Kind::error, HasSubstr(file))));
    }
}

TEST_F(AudioTest, ADownloadedFileIsReadAnewUnlessItIsPreloaded)
{
    const std::string title = assets / "effect.ogg";
    EXPECT_NEAR(audio::duration(play(title)), 0.25, 0.001);
    writeTone("effect.ogg", 1);
    // Preloading reads the new one-second file, and the copy then serves play after the file is
    // gone. Unloading it leaves the running sound intact, but the next play finds neither copy nor
    // file.
    audio::preload(title);
    files::remove(title);

    const int id = play(title);
    audio::unload(title);
    EXPECT_DOUBLE_EQ(audio::duration(id), 1);
    EXPECT_EQ(play(title), audio::noSound);
}

TEST_F(AudioTest, VoicesRunOutAndComeBack)
{
    int last = 0;
    for (int i = 0; i < 100; ++i)
        last = play("effect.ogg");
    EXPECT_EQ(last, audio::noSound);
    // One second outlasts the effects of 0.25 seconds, so their voices are free again.
    audio::advance(1s);
    EXPECT_NE(play("effect.ogg"), audio::noSound);
}

TEST_F(AudioTest, WithoutASoundCardSoundsStillPlayOut)
{
    audio::close();
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    audio::open({});
    EXPECT_TRUE(playsOutByItself(play("effect.ogg")));
}

TEST_F(AudioTest, CallsAfterClosingAreHarmless)
{
    const int id = play("song.ogg");
    audio::close();

    audio::preload("effect.ogg");
    audio::resume(id);
    // The song would have ended within these 60 seconds, but closing drops its callback.
    audio::advance(60s);
    EXPECT_EQ(play("effect.ogg"), audio::noSound);
    EXPECT_THAT(finished, IsEmpty());
}

} // namespace
} // namespace sonarin::test
