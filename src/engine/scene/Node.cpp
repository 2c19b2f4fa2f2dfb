/*
 * Keeps a tree of owned children sorted by z, and holds each node's actions, timers and per-frame
 * functions. Time is handled in steps: untilCall tells how far off the next call is, advance moves
 * everything forward, and makeDueCalls makes the calls that have come due. The per-frame functions
 * have their own step, endFrame. Entering and leaving a scene pass down the whole subtree, and
 * leaving drops all that was running.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace sonarin {
namespace {

int liveNodes = 0;

Action::Call takeDueCall(std::vector<Playback>& playbacks, Node& node)
{
    // A call counts as due only when exactly no time is left before it.
    const auto due = std::ranges::find(playbacks, Duration::zero(), &Playback::untilCall);
    return due == playbacks.end() ? nullptr : due->takeCall(node);
}

} // namespace

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

void Node::adopt(std::unique_ptr<Node> child)
{
    Node& added = *child;
    added.parent_ = this;
    insert(std::move(child));
    if (scene_)
        added.enter(*scene_);
}

void Node::insert(std::unique_ptr<Node> child)
{
    // The place is past all siblings of equal z: among children of z 0, 0 and 5, a new 0 comes
    // third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z);
    children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::release(Node& child)
{
    const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
    auto released = std::move(*found);
    children_.erase(found);
    return released;
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    auto self = std::exchange(parent_, nullptr)->release(*this);
    // The scene is read first because exit clears it. Outside a scene nothing takes over the node,
    // and it is destroyed on return.
    if (Scene* scene = scene_) {
        exit();
        scene->removed_.push_back(std::move(self));
    }
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(children_, [name](const auto& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z)
{
    z_ = z;
    // The node is taken out before the search for its new place, which needs the others sorted.
    if (parent_)
        parent_->insert(parent_->release(*this));
}

Transform Node::toParent() const
{
    // With size 100 by 40 and a centred anchor the pivot is (50, 20). Unturned and unscaled at
    // position (200, 100), the lower left corner lands at (150, 80), or at (200, 100) when placed
    // by corner.
    const Vec2 pivot = contentSize_.at(anchor_);
    return Transform::placement(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_) *
           Transform::translation(-pivot);
}

Transform Node::toWindow() const
{
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 point) const
{
    constexpr double nowhere = std::numeric_limits<double>::infinity();
    const auto fromWindow = toWindow().inverse();
    return fromWindow ? (*fromWindow)(point) : Vec2{nowhere, nowhere};
}

Rect Node::boundingBox() const
{
    return toParent().bounds(contentRect());
}

void Node::schedule(double seconds, std::function<void()> function)
{
    timers_.emplace_back(after(seconds, call(std::move(function))), true);
}

void Node::unscheduleAll()
{
    timers_.clear();
    eachFrame_.clear();
    stepping_ = false;
}

void Node::enter(Scene& scene)
{
    // Set before the children enter, so that a child added meanwhile enters at once through adopt.
    scene_ = &scene;
    // By index, as a child that enters may add others, which have then entered already.
    for (std::size_t i = 0; i < children_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (!children_[i]->scene_)
            children_[i]->enter(scene);
    onEnter();
}

void Node::exit()
{
    // A touch must not go on to a node that has left.
    if (scene_ && scene_->touched_ == this)
        scene_->touched_ = nullptr;
    scene_ = nullptr;
    parent_ = nullptr; // It goes with what was removed, and cannot be removed again before that.
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_)
        child->exit();
}

Duration Node::untilCall() const
{
    Duration soonest = Duration::max();
    if (!paused_)
        for (const auto* playbacks : {&actions_, &timers_})
            for (const Playback& playback : *playbacks)
                soonest = std::min(soonest, playback.untilCall());
    return soonest;
}

void Node::advance(Duration time)
{
    if (paused_)
        return;
    // An action that begins now must find the node as it is now, not as the others leave it.
    if (actions_.size() > 1)
        for (Playback& playback : actions_)
            playback.advance(*this, Duration::zero());

    for (auto* playbacks : {&actions_, &timers_}) {
        for (Playback& playback : *playbacks)
            playback.advance(*this, time);
        std::erase_if(*playbacks, [](const Playback& playback) { return playback.finished(); });
    }
    if (stepping_ && time > Duration::zero())
        update(toSeconds(time));
}

// Looks again after every call and checks the pause each time, as a call may pause the node or
// clear its lists.
void Node::makeDueCalls()
{
    // Each call is taken out before it is made, since it may start and stop actions.
    for (auto* playbacks : {&actions_, &timers_})
        while (const Action::Call due = paused_ ? nullptr : takeDueCall(*playbacks, *this))
            due(*this);
}

void Node::endFrame()
{
    // The size is read anew each time: functions added here still run this frame, and unscheduling
    // all ends the loop.
    for (std::size_t i = 0; i < eachFrame_.size() && !paused_; ++i) {
        const auto function = eachFrame_[i]; // A copy, since it may unschedule itself.
        function();
    }
}

} // namespace sonarin
