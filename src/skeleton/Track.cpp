#include "skeleton/Track.h"

#include <algorithm>

namespace sonarin {

void Track::queue(const SkeletonData::Animation& animation, bool loop, Duration delay)
{
    if (!entries_.empty()) {
        Entry& last = entries_.back();
        const Duration length = last.animation->length;
        const Duration played = entries_.size() == 1 ? played_ : Duration::zero();
        last.handOver = delay + (last.loops ? length * (played / length + 1) : std::max(length, played));
    }
    // An animation of no length is a still pose, with no rounds to count.
    entries_.push_back({.animation = &animation, .loops = loop && animation.length > Duration::zero()});
}

void Track::advance(Duration step)
{
    if (entries_.empty())
        return;
    played_ += step;
    while (entries_.size() > 1 && played_ >= entries_.front().handOver) {
        played_ -= entries_.front().handOver;
        entries_.pop_front();
    }
}

const SkeletonData::Animation* Track::animation() const
{
    return entries_.empty() ? nullptr : entries_.front().animation;
}

double Track::progress() const
{
    const Entry& entry = entries_.front();
    const Duration length = entry.animation->length;
    const Duration time = entry.loops ? played_ % length : played_;
    return time < length ? toSeconds(time) / toSeconds(length) : 1;
}

} // namespace sonarin
