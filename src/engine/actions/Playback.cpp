/*
 * Plays the steps of an action on a node, keeping the changes under way in a list and the next
 * step as an index. The owner advances by no more than untilCall, takes the call once that is
 * zero, and makes it itself.
 */
#include "engine/actions/Playback.h"

#include <algorithm>

namespace sonarin {

Playback::Playback(Action action, bool loops)
    : action_(std::move(action)), loops_(loops && action_.length() > Duration::zero()), untilCall_(findNextCall())
{
}

void Playback::advance(Node& node, Duration time)
{
    // The maximum means that no call is coming and must stay untouched.
    if (untilCall_ != Duration::max())
        untilCall_ -= time;

    const auto& steps = action_.steps();
    Duration target = now_ + time;
    while (true) {
        for (; next_ < steps.size() && steps[next_].start <= target && !steps[next_].call; ++next_) {
            // Finishes what ends by this moment before Begin reads the node, so a following moveTo
            // measures from the exact end of the one before, even within one long frame.
            moveTo(node, steps[next_].start);
            changing_.push_back({next_, steps[next_].begin(node)});
        }
        if (!loops_ || next_ < steps.size() || target < action_.length())
            break;
        // Completes the pass before wrapping: in a loop of 1 s, a target of 1.2 s ends all changes
        // at 1 s and goes on at 0.2 s.
        moveTo(node, action_.length());
        target -= action_.length();
        next_ = 0;
    }
    moveTo(node, target);
}

Action::Call Playback::takeCall(Node& node)
{
    // Wraps a loop that stands at its end, and begins changes listed ahead of the call at the same
    // instant, so that next_ points at the call.
    advance(node, Duration::zero());
    Action::Call call = action_.steps()[next_++].call;
    untilCall_ = findNextCall();
    return call;
}

void Playback::moveTo(Node& node, Duration time)
{
    now_ = time;
    const auto hasEnded = [&](const Changing& changing) {
        const Action::Step& step = action_.steps()[changing.step];
        return time >= step.start + step.length;
    };
    for (Changing& changing : changing_) {
        if (hasEnded(changing)) {
            // Skips the ease, so the target is met exactly, and keeps a step of no length from
            // dividing by zero below.
            changing.change(node, 1);
            continue;
        }
        const Action::Step& step = action_.steps()[changing.step];
        const double progress = toSeconds(time - step.start) / toSeconds(step.length);
        changing.change(node, step.ease ? step.ease(progress) : progress);
    }
    std::erase_if(changing_, hasEnded);
}

Duration Playback::findNextCall() const
{
    const auto& steps = action_.steps();
    const auto isCall = [](const Action::Step& step) { return step.call != nullptr; };
    if (const auto ahead = std::find_if(steps.begin() + next_, steps.end(), isCall); ahead != steps.end())
        return ahead->start - now_;
    // The next call is in the following pass: with a length of 1 s, now at 0.7 s and the first
    // call at 0.2 s, it is 0.5 s away.
    if (const auto first = std::ranges::find_if(steps, isCall); loops_ && first != steps.end())
        return action_.length() - now_ + first->start;
    return Duration::max();
}

} // namespace sonarin
