#pragma once

#include "skeleton/SkeletonData.h"

#include <deque>

namespace sonarin {

/// Animations that play one after another. The last one loops, or stays on its final pose.
class Track {
public:
    /// Starts `delay` after the entry before it ends, which for a loop is at the end of the round under way.
    /// On an empty track it starts at once. `animation` must outlive the track.
    void queue(const SkeletonData::Animation& animation, bool loop, Duration delay);

    void advance(Duration step);

    /// What is playing; null on an empty track.
    const SkeletonData::Animation* animation() const;

    /// How far that animation has come, from 0 to 1.
    double progress() const;

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loops = false;
        Duration handOver{}; ///< How long it plays before the next entry, if there is one, takes over.
    };

    std::deque<Entry> entries_;
    Duration played_{}; ///< Of the first entry.
};

} // namespace sonarin
