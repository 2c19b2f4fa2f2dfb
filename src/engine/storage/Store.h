#pragma once

#include <string>

/// Small values that outlive the process, kept as one flat JSON object. Changes are gathered in memory and saved
/// together; the engine saves them at the end of every frame, and waits for them to be on disk when the app goes into
/// the background and when it ends.
namespace sonarin::store {

/// A missing or corrupt file reads as empty. One that is there but cannot be read is logged and left as it is: the
/// values then start empty, and, as until a file is open, are kept in memory only. What is still unsaved goes to the
/// file that was open before.
void open(const std::string& file);

/// `fallback` is the answer when the key holds no value of this type.
bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);

/// Seen by every later get at once, and kept in the file from the next `save`.
void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);

/// Hands the whole file to a writer of its own, when anything has changed since it was last handed over, and returns
/// at once; while the writer's thread cannot be started, which is logged, it writes the file before it returns. The
/// writer writes one file at a time, in order, and of several that wait only the latest. A failure is logged, and the
/// values hold for the run; the next change tries again.
void save();

/// Waits until all that has been saved is on disk, for when the process may end without a word.
void flush();

} // namespace sonarin::store
