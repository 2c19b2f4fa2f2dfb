/*
 * Keeps a bounded queue of entries under one lock: record adds at the back, and take empties it.
 */
#include "engine/base/Journal.h"

#include <array>
#include <deque>
#include <mutex>
#include <utility>

namespace sonarin::journal {
namespace {

constexpr std::size_t capacity = 4096;

std::mutex mutex;
std::deque<Entry> entries;

} // namespace

std::string_view nameOf(Kind kind)
{
    // These stand in the order of Kind, whose value is the index, so a new kind needs its name at
    // the same place.
    constexpr std::array names{"sound", "java", "url", "message", "error"};
    return names[static_cast<std::size_t>(kind)];
}

void record(Kind kind, std::string text)
{
    const std::lock_guard lock(mutex);
    if (entries.size() == capacity)
        entries.pop_front();
    entries.push_back({kind, std::move(text)});
}

std::vector<Entry> take()
{
    const std::lock_guard lock(mutex);
    auto taken = std::exchange(entries, {});
    return {std::move_iterator(taken.begin()), std::move_iterator(taken.end())};
}

} // namespace sonarin::journal
