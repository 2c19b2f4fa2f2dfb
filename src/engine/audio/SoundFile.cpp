/*
 * Opens sound files with SDL_mixer, either as a stream to play while decoding or as a clip decoded
 * whole. The stream also measures the file, so Audio opens it first and hands its length to
 * decodeClip. Failures are logged here and come back empty.
 */
#include "engine/audio/SoundFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace sonarin::audio {
namespace {

/// Far longer than any song, and still small enough to decode whole.
constexpr double maxSeconds = 15 * 60;

// Hands the SDL_RWops over to SDL_mixer, which closes it, so nothing here may close it again.
constexpr int closeWhenDone = 1;

SDL_RWops* openFile(const std::string& file)
{
    return SDL_RWFromFile(files::resolve(file).c_str(), "rb");
}

void reportFailure(const std::string& file, std::string_view reason)
{
    log::error("Cannot play {}: {}", file, reason);
}

} // namespace

std::optional<Stream> openStream(const std::string& file)
{
    if (!files::exists(file)) {
        reportFailure(file, "no such file");
        return std::nullopt;
    }
    Handle<Mix_Music, Mix_FreeMusic> music(Mix_LoadMUSType_RW(openFile(file), MUS_OGG, closeWhenDone));
    if (!music) {
        reportFailure(file, Mix_GetError());
        return std::nullopt;
    }
    const double seconds = Mix_MusicDuration(music.get());
    // Written as a negation so that NaN is refused too, along with zero and the -1 that SDL_mixer
    // gives for an unknown duration.
    if (!(seconds > 0 && seconds <= maxSeconds)) {
        reportFailure(file, "it is empty or too long");
        return std::nullopt;
    }
    return Stream{std::move(music), fromSeconds(seconds)};
}

std::shared_ptr<const Clip> decodeClip(const std::string& file, Duration length)
{
    // The mixer must be open, as the samples are converted to its output format.
    Clip clip{Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV_RW(openFile(file), closeWhenDone)), length};
    if (!clip.samples) {
        reportFailure(file, Mix_GetError());
        return nullptr;
    }
    // Shared, so that Audio can keep a clip for later playings without decoding it again.
    return std::make_shared<Clip>(std::move(clip));
}

} // namespace sonarin::audio
