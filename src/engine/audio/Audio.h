#pragma once

#include "engine/base/Duration.h"

#include <functional>
#include <string>

/// Plays Ogg Vorbis files, each playing known by an id that is never used again. For the main thread only.
/// A call with the id of a sound that has ended, or while the device is closed, does nothing.
namespace sonarin::audio {

/// The id of a sound that could not start.
inline constexpr int noSound = -1;

struct Options {
    bool silent = false;      ///< Leaves the sound card alone.
    bool manualClock = false; ///< Sounds end by the time given to `advance`, not by the sound card's.
};

enum class State { stopped, playing, paused };

/// Without a sound card nothing is heard, but all else is the same.
void open(Options options);
void close();

/// Once a frame: ends the sounds that have played out, and calls their finish callbacks.
void advance(Duration elapsed);

/// Gives the sound's id. A file that cannot be played gives `noSound` and a logged error.
int play(const std::string& file, bool loop = false, double volume = 1);

void stop(int id);
void pause(int id);
void resume(int id);
void pauseAll();
void resumeAll();

/// Called with the id when the sound has played to its end; not when it is stopped.
void setFinishCallback(int id, std::function<void(int id)> callback);

/// From 0 to 1.
double volume(int id);
void setVolume(int id, double volume);

/// The length of one pass, in seconds; 0 for a sound that has ended.
double duration(int id);
State state(int id);

/// Decodes a short sound ahead of its use and keeps it until `unload`. A long one streams, and needs neither.
void preload(const std::string& file);

/// What is still playing the file plays on.
void unload(const std::string& file);

} // namespace sonarin::audio
