/*
 * Plays copies of one short sound from a temporary assets folder and moves the engine's clock by
 * hand with advance. The tests then compare the journal of sounds started, the journal of errors,
 * and the state or volume behind a sound's number. Taking a journal empties it, so an expectation
 * covers what has happened since the last take of that kind.
 */
#include "services/TamroAudio.h"

#include "app/CreativeWrapperListener.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/TamroRes.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using audio::State;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Every sound of these tests is a copy of one effect that lasts well under two seconds.
class TamroAudioTest : public EngineTest {
protected:
    // The effect is read while options.assets still names the real assets; the body then points it
    // at the temporary folder, so the order matters.
    TamroAudioTest() : sound_(files::read(options.assets + "/sfx/touch.ogg").value())
    {
        for (const std::string name : {"one", "two", "theme", "voices_id/apel", "voices_en/apel"})
            addSound(assets_ / ("sfx/" + name + ".ogg"));
        options.assets = assets_.path();
        emptyLayer();
    }

    void addSound(const std::string& file) { files::write(file, sound_); }

private:
    TempDir assets_;
    std::string sound_;
};

TEST_F(TamroAudioTest, AMissingEffectIsSpokenOnceInTheVoiceLanguage)
{
    // There is no sfx/apel.ogg, so the voice of the current language steps in. It ignores the loop
    // flag: after two seconds it has stopped, while sfx/one, started with the same flag, still
    // plays.
    const int voice = TamroAudio::playEffect("sfx/apel", true);
    const int looped = TamroAudio::playEffect("sfx/one", true);
    GlobalVar::setLanguage(1);
    // The folder in the request does not matter to the voice: abc/apel becomes
    // sfx/voices_en/apel.ogg.
    TamroAudio::playEffect("abc/apel");
    advance(2);
    EXPECT_THAT(take(journal::Kind::sound),
                ElementsAre("sfx/voices_id/apel.ogg", "sfx/one.ogg", "sfx/voices_en/apel.ogg"));
    EXPECT_EQ(audio::state(voice), State::stopped);
    EXPECT_EQ(audio::state(looped), State::playing);

    // With neither an effect nor a voice of that name the result is -1 and one error.
    // playEffectNormal does not try the voices at all, so it fails even for apel.
    EXPECT_EQ(TamroAudio::playEffect("sfx/jeruk"), -1);
    EXPECT_THAT(take(journal::Kind::error), ElementsAre("path/format salah"));
    EXPECT_EQ(TamroAudio::playEffectNormal("sfx/apel"), -1);
}

TEST_F(TamroAudioTest, MusicHoldsItsChannelUntilItIsStoppedEvenAfterItsEnd)
{
    TamroRes::currentSceneName = "Song";
    TamroAudio::playBackgroundMusic("sfx/Lagu", false);
    EXPECT_FALSE(TamroAudio::isBackgroundMusicPlaying());

    const std::string downloaded = files::writablePath() + "Song/sfx/Lagu.ogg";
    addSound(downloaded);
    TamroAudio::playBackgroundMusic("sfx/Lagu", false);
    // The music has run out by now, yet it still holds the channel, so the theme asked for next is
    // not started until stopBackgroundMusic frees it.
    advance(2);
    TamroAudio::playMainTheme();
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre(downloaded));

    TamroAudio::stopBackgroundMusic();
    TamroAudio::playMainTheme();
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre("sfx/theme.ogg"));

    TamroAudio::setMusicEnabled(false);
    TamroAudio::playMainTheme();
    EXPECT_FALSE(TamroAudio::isBackgroundMusicPlaying());
}

TEST_F(TamroAudioTest, BothChannelsPauseWithTheAppButStopOnTheirOwn)
{
    const int effect = TamroAudio::playEffect("sfx/one", true);
    TamroAudio::playMainTheme();
    // The music's number is taken to be the one after the effect's, so nothing else may start a
    // sound between the two calls.
    const auto states = [effect, music = effect + 1] { return std::pair(audio::state(effect), audio::state(music)); };

    CreativeWrapperListener::onAppPaused();
    EXPECT_EQ(states(), std::pair(State::paused, State::paused));
    CreativeWrapperListener::onAppResumed();
    TamroAudio::stopAllEffects();
    EXPECT_EQ(states(), std::pair(State::stopped, State::playing));
    TamroAudio::stopBackgroundMusic();
    EXPECT_EQ(states(), std::pair(State::stopped, State::stopped));
}

TEST_F(TamroAudioTest, OneFadeRunsAtATimeAndOutlivesItsScene)
{
    const int effect = TamroAudio::playEffect("sfx/one", true);
    // The fade goes from 1 to 0.2 in 0.6 seconds, so halfway, at 0.3, the volume is 1 - 0.8 / 2 =
    // 0.6. The second call, to 1 in 0.1 seconds, is dropped because a fade is running; otherwise
    // the volume would be 1 by then.
    TamroAudio::setVolume(effect, 0.6, 0.2);
    TamroAudio::setVolume(effect, 0.1, 1);
    advance(0.3);
    EXPECT_NEAR(audio::volume(effect), 0.6, 0.01);

    emptyLayer();
    advance(1);
    EXPECT_NEAR(audio::volume(effect), 0.2, 0.01);
    // Once the first fade is over a new one is accepted, and its target of 7 is capped at 1.
    TamroAudio::setVolume(effect, 0, 7);
    advance(0.1);
    EXPECT_EQ(audio::volume(effect), 1);
}

TEST_F(TamroAudioTest, TheSecondOfASequenceWaitsForTheFirst)
{
    const double length = audio::duration(TamroAudio::playEffect("sfx/one"));
    TamroAudio::playSequence("sfx/one", "sfx/two");
    // Drops the two starts of the first sound, so that what follows can contain the second one
    // alone.
    take(journal::Kind::sound);
    advance(length - 0.01);
    EXPECT_THAT(take(journal::Kind::sound), IsEmpty());
    advance(0.02);
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre("sfx/two.ogg"));
}

} // namespace
} // namespace sonarin::test
