/*
 * Hides the stencil but keeps it in the tree, so that moving it moves the mask passed to the
 * descendants.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/Effects.h"

namespace sonarin {

ClippingNode::ClippingNode(std::unique_ptr<Node> stencil) : stencil_(addChild(std::move(stencil)))
{
    stencil_->setVisible(false);
    enableEffects();
}

void ClippingNode::affectDescendants(Effects& effects) const
{
    effects.masks.push_back({stencil_->contentRect(), stencil_->toWindow()});
}

} // namespace sonarin
