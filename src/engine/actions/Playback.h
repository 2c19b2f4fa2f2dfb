#pragma once

#include "engine/actions/Action.h"

#include <cstddef>
#include <vector>

namespace sonarin {

/// An action under way. It never makes a call itself: its owner advances it up to each call and then takes that.
class Playback {
public:
    /// An action of no length cannot loop, and plays once.
    explicit Playback(Action action, bool loops = false);

    /// `Duration::max()` when no call is to come.
    Duration untilCall() const { return untilCall_; }

    /// `time` must not be more than `untilCall()`.
    void advance(Node& node, Duration time);

    /// The call that is due; `untilCall()` must be zero.
    Action::Call takeCall(Node& node);

    bool finished() const { return !loops_ && next_ == action_.steps().size() && changing_.empty(); }

private:
    struct Changing {
        std::size_t step;
        Action::Change change;
    };

    void moveTo(Node& node, Duration time);
    Duration findNextCall() const;

    Action action_;
    bool loops_;
    Duration now_{};
    std::size_t next_ = 0;
    std::vector<Changing> changing_;
    Duration untilCall_;
};

} // namespace sonarin
