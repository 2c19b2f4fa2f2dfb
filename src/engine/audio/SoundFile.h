#pragma once

#include "engine/base/Duration.h"
#include "engine/base/Handle.h"

#include <SDL_mixer.h>

#include <memory>
#include <optional>
#include <string>

namespace sonarin::audio {

/// An Ogg file that is open, and is decoded as it plays.
struct Stream {
    Handle<Mix_Music, Mix_FreeMusic> music;
    Duration length;
};

/// A sound that has been decoded whole.
struct Clip {
    Handle<Mix_Chunk, Mix_FreeChunk> samples;
    Duration length;
};

/// Reads no more than the file's headers. Both log an error when they give nothing.
std::optional<Stream> openStream(const std::string& file);

/// `length` is what the file's stream has told.
std::shared_ptr<const Clip> decodeClip(const std::string& file, Duration length);

} // namespace sonarin::audio
