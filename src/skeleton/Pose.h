#pragma once

#include "skeleton/SkeletonData.h"

#include <vector>

namespace sonarin {

/// How the bones of one skeleton stand and what its slots show.
class Pose {
public:
    /// A picture as the pose shows it.
    struct Piece {
        Atlas::Region region;
        Transform transform; ///< From the region's pixels, counted from its lower left corner, to the skeleton.
        Color colour;
    };

    /// Starts as the set-up pose. `data` must outlive the pose.
    explicit Pose(const SkeletonData& data);

    void resetBones();
    void resetSlots();

    /// Lays an animation over the pose, at a `progress` from 0 to 1.
    void add(const SkeletonData::Animation& animation, double progress);

    /// What there is to see, in drawing order.
    std::vector<Piece> pieces() const;

private:
    void add(const Curve& curve, double value);

    const SkeletonData* data_;
    std::vector<SkeletonData::Placement> bones_;
    std::vector<SkeletonData::Slot::Look> slots_;
};

} // namespace sonarin
