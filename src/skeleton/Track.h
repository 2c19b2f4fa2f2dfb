#pragma once

#include "skeleton/SkeletonData.h"

#include <deque>

namespace sonarin {

/// Animations that play one after another, and must outlive the track. The last one loops, or stays on its final pose.
class Track {
public:
    Track(const SkeletonData::Animation& first, bool loop) { append(first, loop); }

    /// Starts `delay` after the one before it ends, which for a loop is at the end of the round under way.
    void queue(const SkeletonData::Animation& animation, bool loop, Duration delay);

    void advance(Duration step);

    /// What is playing.
    const SkeletonData::Animation& animation() const { return *entries_.front().animation; }

    /// How far that has come, from 0 to 1.
    double progress() const;

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loops = false;
        Duration handOver{}; ///< How long it plays before the next entry, if there is one, takes over.
    };

    void append(const SkeletonData::Animation& animation, bool loop);

    std::deque<Entry> entries_; ///< Never empty.
    Duration played_{};         ///< Of the first entry.
};

} // namespace sonarin
