/*
 * Joins actions by moving their steps into one list that stays sorted by start, which lets
 * Playback walk it with a single index.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace sonarin {

Action::Action(Duration length, Begin begin) : steps_{{.length = length, .begin = std::move(begin)}}, length_(length) {}

Action::Action(Call call) : steps_{{.call = std::move(call)}} {}

Action& Action::then(Action next)
{
    for (Step& step : next.steps_) {
        // Needs the length from before the addition: after an action of 2 s, a step at 0.5 s lands
        // at 2.5 s.
        step.start += length_;
        steps_.push_back(std::move(step));
    }
    length_ += next.length_;
    return *this;
}

Action& Action::alongside(Action other)
{
    const auto added =
        steps_.insert(steps_.end(), std::move_iterator(other.steps_.begin()), std::move_iterator(other.steps_.end()));
    // Steps with the same start keep their order, this action's first.
    std::ranges::inplace_merge(steps_, added, {}, &Step::start);
    length_ = std::max(length_, other.length_);
    return *this;
}

Action& Action::ease(const Ease& curve)
{
    for (Step& step : steps_)
        step.ease = curve;
    return *this;
}

} // namespace sonarin
