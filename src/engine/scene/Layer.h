#pragma once

#include "engine/scene/Node.h"

namespace sonarin {

/// A node as large as the window. It is placed by its lower left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

} // namespace sonarin
