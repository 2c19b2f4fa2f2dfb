#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace sonarin {

/// What a node's ancestors do to the way it is drawn.
struct Node::Effects {
    std::vector<DrawList::Shape> masks;
    DrawList::Warp warp;
};

} // namespace sonarin
