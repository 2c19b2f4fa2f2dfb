#pragma once

#include "engine/base/Transform.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace sonarin::content {

/// A drawing cut up as its `data-` attributes say.
struct Cutting {
    struct Bone {
        std::string name;
        std::string parent; ///< Empty for "root".
        Transform frame;    ///< From the joint to the drawing, with y pointing down.
    };

    struct Picture {
        std::string name;
        std::vector<pugi::xml_node> elements;
    };

    struct Slot {
        std::string name; ///< Empty for artwork that merely rides on its bone.
        std::string bone;
        std::vector<Picture> pictures;
        std::optional<std::string> shows;
    };

    std::vector<Bone> bones; ///< Each after its parent.
    std::vector<Slot> slots; ///< In drawing order.

    /// Null when there is none of that name.
    const Bone* findBone(const std::string& name) const;

    /// Whether `bone` is `carrier` or hangs from it.
    bool carries(const std::string& carrier, const std::string& bone) const;
};

/// Throws when the attributes do not fit together.
Cutting cutUp(pugi::xml_node svg);

} // namespace sonarin::content
