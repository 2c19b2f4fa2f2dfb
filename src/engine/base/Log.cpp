/*
 * Turns each message into a single line for SDL's log and passes errors on to the journal;
 * writeErrorOnce drops those it has written before.
 */
#include "engine/base/Log.h"

#include "engine/base/Journal.h"

#include <SDL_log.h>

#include <algorithm>
#include <mutex>
#include <set>

namespace sonarin::log {

void write(Level level, std::string line)
{
    // Lines quote names that come from outside, which must not start lines of their own.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');

    const SDL_LogPriority priority = level == Level::error  ? SDL_LOG_PRIORITY_ERROR
                                     : level == Level::info ? SDL_LOG_PRIORITY_INFO
                                                            : SDL_LOG_PRIORITY_DEBUG;
    // The line is an argument and not the format, so a percent sign in it stays as it is.
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
    if (level == Level::error)
        journal::record(journal::Kind::error, std::move(line));
}

void writeErrorOnce(std::string line)
{
    static std::mutex mutex;
    static std::set<std::string> written;
    // The lock is still held during write, which must therefore not come back here.
    const std::lock_guard lock(mutex);
    if (written.insert(line).second)
        write(Level::error, std::move(line));
}

} // namespace sonarin::log
