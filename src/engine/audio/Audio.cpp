#include "engine/audio/Audio.h"

#include "engine/audio/Voice.h"
#include "engine/base/Journal.h"
#include "engine/base/Log.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace sonarin::audio {
namespace {

/// Half as much again as the content's 32 kHz. The mixer plays at the rate of a card that takes another.
constexpr int sampleRate = 48000;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;

/// Decoding takes about 2 ms for each second of sound, so anything longer than this streams.
constexpr Duration longestClip = std::chrono::seconds(8);

struct Sound {
    std::unique_ptr<Voice> voice;
    bool loop = false;
    double volume = 1;
    bool paused = false;
    Duration played{};
    std::function<void(int)> onFinish;
};

bool isOpen = false;
bool manualClock = false;
int nextId = 0;
std::map<int, Sound> sounds;
std::map<std::string, std::shared_ptr<const Clip>> clips;

bool openMixer()
{
    // SDL's own resampler drops the fraction of a frame that converting each piece of a stream leaves over, which made
    // a song's music run ahead of the clock that lights its lyrics: 0.3 ms a second at 44.1 kHz, 1 ms at 22.05 kHz.
    // libsamplerate, which SDL loads as the audio starts, carries it over.
    SDL_SetHint(SDL_HINT_AUDIO_RESAMPLING_MODE, "fast");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(maxClipVoices);
    return true;
}

/// SDL's dummy driver takes samples at the pace of a sound card, and drops them.
bool openSilentMixer()
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

Sound* find(int id)
{
    const auto entry = sounds.find(id);
    return entry == sounds.end() ? nullptr : &entry->second;
}

std::unique_ptr<Voice> startFile(const std::string& file, bool loop, double volume)
{
    if (const auto kept = clips.find(file); kept != clips.end())
        return startVoice(kept->second, loop, volume);

    auto stream = openStream(file);
    if (!stream)
        return nullptr;
    const bool isLong = stream->length > longestClip;
    if (isLong && canPlayStream())
        return startVoice(std::move(*stream), loop, volume);

    auto clip = decodeClip(file, stream->length);
    if (!clip)
        return nullptr;
    // A packaged effect is kept for the next time. Any other file may have been replaced by then.
    if (!isLong && !file.starts_with('/'))
        clips.emplace(file, clip);
    return startVoice(std::move(clip), loop, volume);
}

bool hasEnded(const Sound& sound)
{
    if (sound.loop || sound.paused)
        return false;
    return manualClock ? sound.played >= sound.voice->length() : sound.voice->hasPlayedOut();
}

void setPaused(Sound& sound, bool paused)
{
    sound.paused = paused;
    sound.voice->setPaused(paused);
}

} // namespace

void open(Options options)
{
    close();
    manualClock = options.manualClock;
    isOpen = !options.silent && openMixer();
    if (!isOpen && !options.silent)
        log::info("Running without sound: {}", SDL_GetError());
    isOpen = isOpen || openSilentMixer();
    if (!isOpen)
        log::error("Cannot start the mixer: {}", SDL_GetError());
}

void close()
{
    if (!std::exchange(isOpen, false))
        return;
    sounds.clear();
    clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void advance(Duration elapsed)
{
    std::vector<int> ended;
    for (auto& [id, sound] : sounds) {
        if (!sound.paused)
            sound.played += elapsed;
        if (hasEnded(sound))
            ended.push_back(id);
    }
    // A callback may start and stop sounds, among them those that have just ended.
    for (const int id : ended) {
        Sound* sound = find(id);
        const auto onFinish = sound ? std::move(sound->onFinish) : nullptr;
        stop(id);
        if (onFinish)
            onFinish(id);
    }
}

int play(const std::string& file, bool loop, double volume)
{
    volume = std::clamp(volume, 0.0, 1.0);
    auto voice = isOpen ? startFile(file, loop, volume) : nullptr;
    if (!voice)
        return noSound;
    journal::record(journal::Kind::sound, file);
    sounds.emplace(nextId, Sound{std::move(voice), loop, volume});
    return nextId++;
}

void stop(int id)
{
    sounds.erase(id);
}

void pause(int id)
{
    if (Sound* sound = find(id))
        setPaused(*sound, true);
}

void resume(int id)
{
    if (Sound* sound = find(id))
        setPaused(*sound, false);
}

void pauseAll()
{
    for (auto& [id, sound] : sounds)
        setPaused(sound, true);
}

void resumeAll()
{
    for (auto& [id, sound] : sounds)
        setPaused(sound, false);
}

void setFinishCallback(int id, std::function<void(int id)> callback)
{
    if (Sound* sound = find(id))
        sound->onFinish = std::move(callback);
}

double volume(int id)
{
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

void setVolume(int id, double volume)
{
    if (Sound* sound = find(id)) {
        sound->volume = std::clamp(volume, 0.0, 1.0);
        sound->voice->setVolume(sound->volume);
    }
}

double duration(int id)
{
    const Sound* sound = find(id);
    return sound ? toSeconds(sound->voice->length()) : 0;
}

State state(int id)
{
    const Sound* sound = find(id);
    if (!sound)
        return State::stopped;
    return sound->paused ? State::paused : State::playing;
}

void preload(const std::string& file)
{
    if (!isOpen || clips.contains(file))
        return;
    const auto stream = openStream(file);
    if (!stream || stream->length > longestClip)
        return;
    if (auto clip = decodeClip(file, stream->length))
        clips.emplace(file, std::move(clip));
}

void unload(const std::string& file)
{
    clips.erase(file);
}

} // namespace sonarin::audio
