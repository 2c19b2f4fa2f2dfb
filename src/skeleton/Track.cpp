/*
 * Plays a queue of animations by a single clock that belongs to the front entry. queue() settles
 * when the entry that was last hands over, and advance() drops entries whose time is up, passing
 * the surplus time on to the next.
 */
#include "skeleton/Track.h"

#include <algorithm>

namespace sonarin {

void Track::queue(const SkeletonData::Animation& animation, bool loop, Duration delay)
{
    Entry& last = entries_.back();
    const Duration length = last.animation->length;
    const Duration played = entries_.size() == 1 ? played_ : Duration::zero();
    // A loop of 2 s that has played 5 s is in its third round, so it hands over at 2 * (2 + 1) = 6
    // s plus the delay. One that ended long ago counts its delay from now, not from its end. Only
    // an animation longer than zero can loop, so the division is sound.
    last.handOver = delay + (last.loops ? length * (played / length + 1) : std::max(length, played));
    append(animation, loop);
}

void Track::advance(Duration step)
{
    played_ += step;
    // A long step may pass several entries at once, hence a loop.
    while (entries_.size() > 1 && played_ >= entries_.front().handOver) {
        played_ -= entries_.front().handOver;
        entries_.pop_front();
    }
}

double Track::progress() const
{
    const Duration length = animation().length;
    const Duration time = entries_.front().loops ? played_ % length : played_;
    // A length of zero fails the comparison, which avoids dividing by it.
    return time < length ? toSeconds(time) / toSeconds(length) : 1;
}

void Track::append(const SkeletonData::Animation& animation, bool loop)
{
    // An animation of no length is a still pose, with no rounds to count.
    entries_.push_back({.animation = &animation, .loops = loop && animation.length > Duration::zero()});
}

} // namespace sonarin
