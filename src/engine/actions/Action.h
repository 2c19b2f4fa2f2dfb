#pragma once

#include "engine/base/Duration.h"

#include <functional>
#include <vector>

namespace sonarin {

class Node;

/// Something a node does over time. An action is a value: it can be copied, combined and run on many nodes.
/// Make one with the functions of Actions.h. However deeply they were nested, it is one flat list of timed steps.
class Action {
public:
    /// Brings the node to a progress, which runs from 0 to exactly 1 and which an ease may carry past either end.
    using Change = std::function<void(Node&, double progress)>;
    /// Looks at the node when a change begins.
    using Begin = std::function<Change(Node&)>;
    using Call = std::function<void(Node&)>;
    using Ease = std::function<double(double)>;

    /// A change over time, or a call at an instant.
    struct Step {
        Duration start{};
        Duration length{};
        Begin begin;
        Ease ease;
        Call call;
    };

    /// Does nothing, for a time.
    explicit Action(Duration length = {}) : length_(length) {}
    Action(Duration length, Begin begin);
    explicit Action(Call call);

    /// Adds an action that starts when this one ends.
    Action& then(Action next);

    /// Adds an action that starts when this one starts.
    Action& alongside(Action other);

    /// Gives each of its changes a curve.
    Action& ease(const Ease& curve);

    Duration length() const { return length_; }

    /// In the order in which they start.
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
    Duration length_{};
};

} // namespace sonarin
