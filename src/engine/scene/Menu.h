#pragma once

#include "engine/scene/Layer.h"

namespace sonarin {

/// A group of menu items, which fade and tint with it.
class Menu : public Layer {
public:
    Menu() { setCascading(true); }
};

} // namespace sonarin
