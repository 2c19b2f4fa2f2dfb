#pragma once

#include "engine/scene/Node.h"

namespace sonarin {

/// The root of a tree of nodes: it gives them time, input and their turn to draw.
class Scene : public Node {
public:
    static constexpr int layerTag = 1;

    /// A node as it stands in the window.
    struct Placement {
        Node* node;
        Transform toWindow;
        Color tint;
        bool visible;          ///< False when it or an ancestor is hidden.
        const Node* affecting; ///< The nearest ancestor that clips or bends it.
    };

    /// A scene around one layer, which gets the tag `layerTag`.
    static std::unique_ptr<Scene> of(std::unique_ptr<Node> layer);

    /// The class name of the layer.
    std::string layerName() const;

    void start() { enter(*this); }

    /// Since it entered. During a call from an action, this is the time of that call.
    Duration time() const { return time_; }

    /// How far the present frame reaches beyond `time()`, which is how late a call from an action really is.
    Duration restOfFrame() const { return restOfFrame_; }

    /// Runs a frame. The clock stops at each call on the way, so no time is lost and a long frame ends as many short
    /// ones would: calls come in order, and what they start gets the rest of the frame.
    void runFrame(Duration length);

    /// Whether it was taken: a touch that begins by any node, and other input by a modal one.
    bool handle(const Input& input);

    /// Every node, hidden ones too, in drawing order. It holds until the next call.
    const std::vector<Placement>& layOut();

    void render(DrawList& list);

private:
    friend class Node;

    void collect(Node& node, std::vector<Node*>& nodes);
    void place(Node& node, const Placement& inherited);
    bool handleTouch(const Touch& touch);
    static void applyEffects(DrawList& list, const Node* affecting);

    Duration time_{};
    Duration restOfFrame_{};
    Node* touched_ = nullptr;
    std::vector<std::unique_ptr<Node>> removed_;

    // Kept from frame to frame for their memory.
    std::vector<Node*> running_;
    std::vector<Placement> placements_;
};

} // namespace sonarin
