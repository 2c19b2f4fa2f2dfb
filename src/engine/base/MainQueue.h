#pragma once

#include <functional>

/// How workers hand their results to the main thread, which owns all state.
namespace sonarin::mainQueue {

/// Any thread may post.
void post(std::function<void()> task);

/// Runs what has been posted so far, in order; false when there was nothing. The engine calls it once a frame.
bool drain();

} // namespace sonarin::mainQueue
