#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Description.h"

#include <vector>

namespace sonarin {

class Scene;

/// A node that shows something, as the debug console and the tests see it.
struct NodeInfo : Description {
    Vec2 position; ///< Of its centre, in the window.
    std::string name;
    int tag = 0;
    Vec2 scale;
    double rotation = 0;
    int opacity = 0;
    bool visible = false; ///< False when it or an ancestor is hidden.
};

/// In drawing order, hidden ones too.
std::vector<NodeInfo> inspect(Scene& scene);

} // namespace sonarin
