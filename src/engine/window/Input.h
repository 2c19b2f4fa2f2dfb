#pragma once

#include "engine/base/Vec2.h"

#include <variant>

namespace sonarin {

enum class Key { back, other };

/// The mouse or a finger. The position is in design units.
struct Touch {
    enum class Phase { began, moved, ended };

    Phase phase;
    Vec2 position;
};

struct KeyChange {
    Key key;
    bool pressed;
};

/// In metres per second squared, along the device's axes.
struct Acceleration {
    double x, y, z;
};

using Input = std::variant<Touch, KeyChange, Acceleration>;

} // namespace sonarin
