#pragma once

#include "engine/base/Color.h"
#include "engine/base/Duration.h"
#include "engine/base/Transform.h"
#include "skeleton/Atlas.h"
#include "skeleton/Curve.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonarin {

/// What a skeleton file holds. It never changes, so every skeleton made from the file shares it.
struct SkeletonData {
    /// Where a bone or a picture sits on the bone that carries it.
    struct Placement {
        Vec2 at;
        double turn = 0;
        Vec2 scale{1, 1};

        Transform transform() const { return Transform::placement(at, turn, scale); }
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent; ///< Always an earlier bone.
        Placement setUp;
    };

    struct Picture {
        std::string name;
        Atlas::Region region;
        Placement centre;
    };

    /// A place in the drawing order that shows one of its pictures, or none.
    struct Slot {
        static constexpr int noPicture = -1;

        struct Look {
            int picture = noPicture;
            Color colour;
        };

        std::string name;
        std::size_t bone = 0;
        std::vector<Picture> pictures;
        Look setUp;
    };

    struct Animation {
        std::string name;
        Duration length{};
        std::vector<Curve> curves;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots; ///< In drawing order.
    std::vector<Animation> animations;

    /// Null when there is none of that name.
    const Animation* findAnimation(std::string_view name) const;

    /// Reads the text of a skeleton's ".json" file; throws `FormatError`.
    static SkeletonData parse(std::string_view text, const Atlas& atlas);
};

} // namespace sonarin
