/*
 * Plays sounds through the audio engine and remembers what it started: effect ids in a list, and
 * one music id. Effects and voices go through track, whose finish callback takes an id off the
 * list again, while music keeps its id until stopBackgroundMusic. Themes start only while the
 * stored music setting is on. Fades and sequences run on the overlay, so they go on across scene
 * changes.
 */
#include "services/TamroAudio.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "services/GlobalVar.h"
#include "services/TamroRes.h"

#include <algorithm>
#include <cmath>

namespace sonarin {
namespace {

constexpr const char* musicKey = "MUSIC";
constexpr const char* effectsKey = "EFFECTS";
constexpr double secondsPerFadeStep = 0.06;

std::string fileOf(const std::string& name)
{
    return name + ".ogg";
}

std::string voiceFolder()
{
    return GlobalVar::language == 0 ? "sfx/voices_id" : GlobalVar::language == 1 ? "sfx/voices_en" : "";
}

void switchChannel(const char* key, bool enabled, void (*stopChannel)())
{
    // A change in either direction stops the channel, while setting the value it already has
    // leaves running sounds alone. An unset key counts as on.
    if (store::getBool(key, true) == enabled)
        return;
    stopChannel();
    store::setBool(key, enabled);
}

} // namespace

int TamroAudio::playEffect(const std::string& name, bool loop)
{
    const std::string file = fileOf(name);
    if (_autoLanguage && !files::exists(file))
        return playVoice(file);
    return track(audio::play(file, loop));
}

int TamroAudio::playEffectNormal(const std::string& name)
{
    return track(audio::play(fileOf(name)));
}

int TamroAudio::playVoice(std::string file)
{
    if (_autoLanguage) {
        // With _autoLanguage on, "sfx/apel.ogg" becomes "/apel" here, and language 0 then makes
        // "sfx/voices_id/apel.ogg" of it. With it off, the name is joined as it stands, so it must
        // bring its own leading slash.
        file.erase(0, 3); // "sfx"
        if (file.size() > 4 && file[file.size() - 4] == '.')
            file.resize(file.size() - 4);
    }
    file = fileOf(voiceFolder() + file);
    if (files::exists(file))
        return track(audio::play(file));
    log::error("path/format salah");
    return audio::noSound;
}

void TamroAudio::playSequence(const std::string& first, const std::string& second)
{
    const double seconds = audio::duration(playEffect(first));
    // The wait is the first effect's length, taken at its start; stopping or pausing that effect
    // does not move the second. The name is captured by value because the call comes after this
    // method has returned.
    sceneManager().overlay().run(after(seconds, call([second] { playEffect(second); })));
}

void TamroAudio::stop(int id)
{
    audio::stop(id);
    removeEffect(id);
}

void TamroAudio::pause(int id)
{
    audio::pause(id);
}

void TamroAudio::resume(int id)
{
    audio::resume(id);
}

void TamroAudio::stopAllEffects()
{
    // The list is emptied first, so a finish callback that reaches removeEffect during a stop
    // cannot disturb the loop.
    std::ranges::for_each(std::exchange(_EffectsID, {}), audio::stop);
}

void TamroAudio::pauseAllEffects()
{
    std::ranges::for_each(_EffectsID, pause);
}

void TamroAudio::resumeAllEffects()
{
    std::ranges::for_each(_EffectsID, resume);
}

void TamroAudio::removeEffect(int id)
{
    // An id that is no longer listed is ignored, so removing one twice does no harm.
    if (const auto found = std::ranges::find(_EffectsID, id); found != _EffectsID.end())
        _EffectsID.erase(found);
}

void TamroAudio::preloadEffect(const std::string& name)
{
    audio::preload(fileOf(name));
}

void TamroAudio::unloadEffect(const std::string& name)
{
    audio::unload(fileOf(name));
}

void TamroAudio::playBackgroundMusic(const std::string& name, bool loop)
{
    if (isBackgroundMusicPlaying())
        return;
    const std::string file = fileOf(name);
    _BGMID = audio::play(files::exists(file) ? file : TamroRes::getCurrentPath() + file, loop);
}

void TamroAudio::playMainTheme()
{
    playTheme("sfx/theme");
}

void TamroAudio::playGameTheme(int number)
{
    playTheme("sfx/gameplay" + (number == -1 ? "" : std::to_string(number)));
}

void TamroAudio::playGameTheme(int minNumber, int maxNumber)
{
    playGameTheme(GlobalVar::getRandom(minNumber, maxNumber));
}

void TamroAudio::stopBackgroundMusic()
{
    audio::stop(std::exchange(_BGMID, audio::noSound));
}

void TamroAudio::pauseBackgroundMusic()
{
    audio::pause(_BGMID);
}

void TamroAudio::resumeBackgroundMusic()
{
    audio::resume(_BGMID);
}

bool TamroAudio::isBackgroundMusicPlaying()
{
    return _BGMID != audio::noSound;
}

void TamroAudio::setEffectsEnabled(bool enabled)
{
    switchChannel(effectsKey, enabled, stopAllEffects);
}

void TamroAudio::setMusicEnabled(bool enabled)
{
    switchChannel(musicKey, enabled, stopBackgroundMusic);
}

void TamroAudio::setVolume(int id, double seconds, double target)
{
    // One flag serves all ids, so a running fade of one sound turns away a fade of another.
    if (std::exchange(_volumeRunning, true))
        return;
    // 1.5 seconds give 25 steps of 0.06; from volume 1 to 0.5, each then adds -0.02. Zero seconds
    // still give one step, which keeps the division below valid.
    const int steps = std::max(static_cast<int>(std::lround(seconds / secondsPerFadeStep)), 1);
    const double change = (target - audio::volume(id)) / steps;
    const auto step = [id, change] { audio::setVolume(id, std::clamp(audio::volume(id) + change, 0.0, 1.0)); };

    // The overlay outlives every scene, so the flag is always cleared.
    sceneManager().overlay().run(
        sequence(repeat(steps, delay(secondsPerFadeStep), call(step)), call([] { _volumeRunning = false; })));
}

void TamroAudio::setMusicVolume(double seconds, double target)
{
    if (isBackgroundMusicPlaying())
        setVolume(_BGMID, seconds, target);
}

int TamroAudio::track(int id)
{
    audio::setFinishCallback(id, removeEffect);
    _EffectsID.push_back(id);
    return id;
}

void TamroAudio::playTheme(const std::string& name)
{
    if (store::getBool(musicKey, true))
        playBackgroundMusic(name, true);
}

} // namespace sonarin
