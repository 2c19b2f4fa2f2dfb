#pragma once

#include "content/SourceError.h"
#include "skeleton/Curve.h"

#include <string>
#include <vector>

namespace sonarin::content {

/// A movement as a rig states it: its bones and slots are still only names, so any body that has them can play it.
struct Motion {
    struct Line {
        Place place;
        std::string target;
        Curve curve;
        std::vector<std::string> pictures; ///< For `show`, what each key shows.
    };

    /// How a motion is varied when it becomes a part of another.
    struct Variation {
        std::string figure; ///< Empty for the whole skeleton.
        double strength = 1;
        int repeats = 1;
        double delay = 0; ///< In cycles of the part.
    };

    double seconds = 0;
    bool once = false;
    std::vector<Line> lines;

    void add(const Motion& part, const Variation& variation);
};

/// The value with which a property leaves the set-up pose as it is.
double restValue(Curve::Property property);

/// What the skeleton calls a bone or slot of `figure`, whose own "root" is the figure itself.
std::string nameWithin(const std::string& figure, const std::string& name);

} // namespace sonarin::content
