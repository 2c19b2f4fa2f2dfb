/*
 * Lays the scene out afresh and copies what its nodes show into a flat list; a node whose
 * describe() returns nothing is left out, though its children may still appear.
 */
#include "engine/scene/NodeInfo.h"

#include "engine/scene/Scene.h"

namespace sonarin {

std::vector<NodeInfo> inspect(Scene& scene)
{
    std::vector<NodeInfo> nodes;
    for (const Scene::Placement& placement : scene.layOut()) {
        const Node& node = *placement.node;
        if (auto description = node.describe())
            nodes.push_back({std::move(*description), placement.toWindow(node.contentSize().centre()), node.name(),
                             node.tag(), node.scale(), node.rotation(), node.opacity(), placement.visible});
    }
    return nodes;
}

} // namespace sonarin
