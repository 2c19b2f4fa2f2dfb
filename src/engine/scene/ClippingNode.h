#pragma once

#include "engine/scene/Node.h"

namespace sonarin {

/// Its descendants show only within the rectangle of its stencil, wherever that is moved, turned or scaled.
class ClippingNode : public Node {
public:
    /// The stencil becomes a hidden child.
    explicit ClippingNode(std::unique_ptr<Node> stencil);

protected:
    void affectDescendants(Effects& effects) const override;

private:
    Node* stencil_;
};

} // namespace sonarin
