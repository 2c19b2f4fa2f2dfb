/*
 * Plays sounds through SDL_mixer, with one object for each sound that holds a place there.
 * startVoice looks for a free place and makes the voice, whose constructor marks the place as
 * taken, sets the volume and starts the sound. The destructor stops the sound and gives the place
 * back. These marks are globals without a lock, so voices must be made and destroyed on one
 * thread.
 */
#include "engine/audio/Voice.h"

#include <bitset>
#include <cmath>
#include <utility>

namespace sonarin::audio {
namespace {

constexpr int forever = -1;

bool streaming = false;

/// The mixer's channels that a voice holds, which it may do for longer than they sound.
std::bitset<maxClipVoices> heldChannels;

int mixerVolume(double volume)
{
    // A volume of 1 gives MIX_MAX_VOLUME, which is 128, and 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class StreamVoice final : public Voice {
public:
    StreamVoice(Stream stream, bool loop, double volume) : stream_(std::move(stream))
    {
        streaming = true;
        setVolume(volume);
        Mix_PlayMusic(stream_.music.get(), loop ? forever : 0);
    }

    ~StreamVoice() override
    {
        // This runs before stream_ is destroyed, so the music has stopped by the time it is freed.
        Mix_HaltMusic();
        streaming = false;
    }

    Duration length() const override { return stream_.length; }
    bool hasPlayedOut() const override { return Mix_PlayingMusic() == 0; }
    void setPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

private:
    Stream stream_;
};

class ClipVoice final : public Voice {
public:
    ClipVoice(int channel, std::shared_ptr<const Clip> clip, bool loop, double volume)
        : channel_(channel), clip_(std::move(clip))
    {
        heldChannels.set(channel_);
        // A channel keeps the volume of its last sound, so the new one is set before the start.
        setVolume(volume);
        Mix_PlayChannel(channel_, clip_->samples.get(), loop ? forever : 0);
    }

    ~ClipVoice() override
    {
        Mix_HaltChannel(channel_);
        heldChannels.reset(channel_);
    }

    Duration length() const override { return clip_->length; }
    bool hasPlayedOut() const override { return Mix_Playing(channel_) == 0; }
    void setPaused(bool paused) override { paused ? Mix_Pause(channel_) : Mix_Resume(channel_); }
    void setVolume(double volume) override { Mix_Volume(channel_, mixerVolume(volume)); }

private:
    int channel_;
    std::shared_ptr<const Clip> clip_;
};

} // namespace

bool canPlayStream()
{
    return !streaming;
}

std::unique_ptr<Voice> startVoice(Stream stream, bool loop, double volume)
{
    // While another stream holds the music, the one passed in is closed on return, as the
    // parameter owns it.
    return streaming ? nullptr : std::make_unique<StreamVoice>(std::move(stream), loop, volume);
}

std::unique_ptr<Voice> startVoice(std::shared_ptr<const Clip> clip, bool loop, double volume)
{
    for (int channel = 0; channel < maxClipVoices; ++channel) {
        if (!heldChannels.test(channel))
            return std::make_unique<ClipVoice>(channel, std::move(clip), loop, volume);
    }
    return nullptr;
}

} // namespace sonarin::audio
