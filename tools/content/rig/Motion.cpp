/*
 * Adds a part to a motion by copying its lines, each renamed for its figure and varied in timing
 * and strength.
 */
#include "content/rig/Motion.h"

#include <algorithm>
#include <cmath>

namespace sonarin::content {

void Motion::add(const Motion& part, const Variation& variation)
{
    for (Line line : part.lines) {
        Curve& curve = line.curve;
        line.target = nameWithin(variation.figure, line.target);
        // Must come before the repeats change: the delay turns from cycles of the part into cycles
        // of this curve, so 0.25 on a curve that repeats twice adds 0.5.
        curve.delay = std::fmod(curve.delay + curve.repeats * variation.delay, 1.0);
        curve.repeats *= variation.repeats;
        for (Curve::Key& key : curve.keys) {
            key.value = std::lerp(restValue(curve.property), key.value, variation.strength);
            if (!curve.movesBone())
                key.value = std::clamp(key.value, 0.0, 1.0);
        }
        lines.push_back(std::move(line));
    }
}

double restValue(Curve::Property property)
{
    using enum Curve::Property;
    return property == x || property == y || property == turn ? 0 : 1;
}

std::string nameWithin(const std::string& figure, const std::string& name)
{
    if (figure.empty())
        return name;
    return name == "root" ? figure : figure + '.' + name;
}

} // namespace sonarin::content
