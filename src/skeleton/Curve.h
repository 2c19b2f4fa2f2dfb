#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace sonarin {

/// How one property of one bone or slot changes in the course of an animation.
struct Curve {
    enum class Property { x, y, turn, scaleX, scaleY, alpha, show };
    enum class Ease { linear, step, smooth, in, out };

    /// What files call them, in the order of the enumerations.
    static constexpr auto propertyNames =
        std::to_array<std::string_view>({"x", "y", "turn", "scaleX", "scaleY", "alpha", "show"});
    static constexpr auto easeNames = std::to_array<std::string_view>({"linear", "step", "smooth", "in", "out"});

    struct Key {
        double time = 0;          ///< From 0 to 1 over a cycle.
        double value = 0;         ///< For `show`, the index of a picture.
        Ease ease = Ease::linear; ///< The way to the next key.
    };

    Property property = Property::x;
    std::size_t target = 0; ///< The index of the bone or slot.
    std::vector<Key> keys;  ///< At least one, in rising time.
    int repeats = 1;        ///< Cycles in the animation.
    double delay = 0;       ///< In cycles.

    bool movesBone() const { return property <= Property::scaleY; }

    /// `progress` runs from 0 to 1 over the animation.
    double valueAt(double progress) const;
};

} // namespace sonarin
