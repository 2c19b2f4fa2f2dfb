/*
 * Drives a tree of nodes through time, input and drawing. A frame is split at each due call, and
 * the tree is gathered anew for every stretch. For drawing and new touches the tree is flattened
 * into placements, which render() walks from back to front and handleTouch() from front to back.
 * Handlers can change the tree, so loops over gathered nodes check scene_ before passing input on.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Handle.h"
#include "engine/scene/Effects.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

namespace sonarin {

std::unique_ptr<Scene> Scene::of(std::unique_ptr<Node> layer)
{
    auto scene = std::make_unique<Scene>();
    scene->addChild(std::move(layer))->setTag(layerTag);
    return scene;
}

std::string Scene::layerName() const
{
    const Node* layer = childByTag(layerTag);
    if (!layer)
        return {};
    // The demangler allocates its result with malloc, hence std::free; on failure it returns null
    // and the name ends up empty.
    const Handle<char, std::free> qualified(abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr));
    const std::string_view name = qualified ? qualified.get() : "";
    // Without a colon, rfind() gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

void Scene::runFrame(Duration length)
{
    restOfFrame_ = length;
    // In a 50 ms frame with a call due after 20 ms, all nodes advance 20 ms, the call is made, and
    // the next pass covers the remaining 30 ms, including nodes the call added.
    for (bool callsDue = true; callsDue;) {
        running_.clear();
        collect(*this, running_);

        Duration untilCall = Duration::max();
        for (const Node* node : running_)
            untilCall = std::min(untilCall, node->untilCall());
        // A call due exactly at the end of the frame still belongs to it; another pass, with no
        // time left, then follows.
        callsDue = untilCall <= restOfFrame_;

        const Duration stretch = std::min(untilCall, restOfFrame_);
        restOfFrame_ -= stretch;
        // The clock moves before the nodes do, so that time() is right inside their calls.
        time_ += stretch;
        for (Node* node : running_)
            node->advance(stretch);
        if (callsDue)
            for (Node* node : running_)
                node->makeDueCalls();
    }
    for (Node* node : running_)
        node->endFrame();
    // These nodes are destroyed only now, after the last use of the raw pointers in running_.
    removed_.clear();
}

void Scene::collect(Node& node, std::vector<Node*>& nodes)
{
    nodes.push_back(&node);
    for (const auto& child : node.children_)
        collect(*child, nodes);
}

bool Scene::handle(const Input& input)
{
    if (const auto* touch = std::get_if<Touch>(&input))
        return handleTouch(*touch);

    std::vector<Node*> nodes;
    collect(*this, nodes);
    // Asked before any handler runs, since a handler may change the answer. It does not stop
    // delivery: nodes that aren't modal hear the input too.
    const bool taken = std::ranges::any_of(nodes, &Node::isModal);
    for (Node* node : nodes) {
        if (!node->scene_)
            continue;
        if (const auto* change = std::get_if<KeyChange>(&input))
            change->pressed ? node->onKeyPressed(change->key) : node->onKeyReleased(change->key);
        else
            node->onAcceleration(std::get<Acceleration>(input));
    }
    return taken;
}

bool Scene::handleTouch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began) {
        // A copy, because a handler that leads to another layOut() would rewrite placements_
        // during the search.
        const std::vector<Placement> placements = layOut();
        const auto taker = std::find_if(placements.rbegin(), placements.rend(), [&](const Placement& placement) {
            return placement.visible && placement.node->scene_ && placement.node->onTouchBegan(touch.position);
        });
        const bool taken = taker != placements.rend();
        // If the taker lost its scene in its own handler, the touch still counts as taken, but its
        // later phases reach no node.
        touched_ = taken && taker->node->scene_ ? taker->node : nullptr;
        return taken;
    }
    if (touched_ && touch.phase == Touch::Phase::moved)
        touched_->onTouchMoved(touch.position);
    else if (touched_)
        std::exchange(touched_, nullptr)->onTouchEnded(touch.position);
    return true;
}

const std::vector<Scene::Placement>& Scene::layOut()
{
    placements_.clear();
    place(*this, {.visible = true});
    const auto order = [](const Placement& placement) { return placement.node->globalOrder_; };
    // The sort must be stable: nodes of equal global order keep their order from the tree.
    if (!std::ranges::is_sorted(placements_, {}, order))
        std::ranges::stable_sort(placements_, {}, order);
    return placements_;
}

void Scene::place(Node& node, const Placement& inherited)
{
    const Placement own{&node, inherited.toWindow * node.toParent(), inherited.tint * node.tint_,
                        inherited.visible && node.visible_, inherited.affecting};
    if (node.children_.empty()) {
        placements_.push_back(own);
        return;
    }
    // A node's effects reach its descendants but not itself, so they go into this copy and not
    // into its own placement.
    const Placement passedOn{&node, own.toWindow, node.cascading_ ? own.tint : Color::white, own.visible,
                             node.hasEffects_ ? &node : own.affecting};
    // Relies on children_ being ordered by z_: with -1, 0 and 2, the first is drawn beneath the
    // node and the others above it.
    auto child = node.children_.begin();
    for (; child != node.children_.end() && (*child)->z_ < 0; ++child)
        place(**child, passedOn);
    placements_.push_back(own);
    for (; child != node.children_.end(); ++child)
        place(**child, passedOn);
}

void Scene::render(DrawList& list)
{
    const Node* affecting = nullptr;
    for (const Placement& placement : layOut()) {
        // Skips this node alone; children that don't inherit its tint have placements of their own
        // and may still be drawn.
        if (!placement.visible || placement.tint.a == 0)
            continue;
        if (placement.affecting != affecting)
            applyEffects(list, affecting = placement.affecting);
        placement.node->draw(list, placement.toWindow, placement.tint);
    }
    // Leaves no mask or warp behind for whatever is added to the list next.
    applyEffects(list, nullptr);
}

void Scene::applyEffects(DrawList& list, const Node* affecting)
{
    Effects effects;
    // Gathers from the nearest ancestor up to the root, so nested effects all contribute.
    for (const Node* ancestor = affecting; ancestor; ancestor = ancestor->parent_)
        ancestor->affectDescendants(effects);
    list.setMasks(effects.masks);
    list.setWarp(std::move(effects.warp));
}

} // namespace sonarin
