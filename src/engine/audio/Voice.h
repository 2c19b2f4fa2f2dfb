#pragma once

#include "engine/audio/SoundFile.h"

#include <memory>

namespace sonarin::audio {

/// One sound in the mixer, from the voice's making to its destruction.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice() = default;

    virtual Duration length() const = 0;
    virtual bool hasPlayedOut() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void setVolume(double volume) = 0;
};

inline constexpr int maxClipVoices = 32;

/// The mixer plays one stream at a time.
bool canPlayStream();

/// Each gives none when the mixer has no voice left.
std::unique_ptr<Voice> startVoice(Stream stream, bool loop, double volume);
std::unique_ptr<Voice> startVoice(std::shared_ptr<const Clip> clip, bool loop, double volume);

} // namespace sonarin::audio
