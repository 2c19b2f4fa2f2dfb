/*
 * Keeps the changing state of one skeleton: a placement for each bone and a look for each slot, in
 * step by index with the vectors of the skeleton's data. The resets copy the set-up values in, the
 * curves of an animation are then laid over them, and pieces() turns the result into pictures with
 * their transforms. Adding does not reset first, so a caller that poses afresh has to reset before
 * it adds, or the values pile up from frame to frame.
 */
#include "skeleton/Pose.h"

#include <algorithm>
#include <cmath>

namespace sonarin {

Pose::Pose(const SkeletonData& data) : data_(&data), bones_(data.bones.size()), slots_(data.slots.size())
{
    resetBones();
    resetSlots();
}

void Pose::resetBones()
{
    std::ranges::transform(data_->bones, bones_.begin(), &SkeletonData::Bone::setUp);
}

void Pose::resetSlots()
{
    std::ranges::transform(data_->slots, slots_.begin(), &SkeletonData::Slot::setUp);
}

void Pose::add(const SkeletonData::Animation& animation, double progress)
{
    for (const Curve& curve : animation.curves)
        add(curve, curve.valueAt(progress));
}

void Pose::add(const Curve& curve, double value)
{
    // Places and turns are summed and scales and alpha multiplied, so several animations can act
    // on one bone or slot. Only `show` overwrites, so the animation added last decides the
    // picture.
    switch (curve.property) {
    case Curve::Property::x:
        bones_[curve.target].at.x += value;
        break;
    case Curve::Property::y:
        bones_[curve.target].at.y += value;
        break;
    case Curve::Property::turn:
        bones_[curve.target].turn += value;
        break;
    case Curve::Property::scaleX:
        bones_[curve.target].scale.x *= value;
        break;
    case Curve::Property::scaleY:
        bones_[curve.target].scale.y *= value;
        break;
    case Curve::Property::alpha: {
        std::uint8_t& alpha = slots_[curve.target].colour.a;
        // Rounded to the nearest step: 255 at a value of 0.5 is 127.5 and becomes 128.
        alpha = static_cast<std::uint8_t>(std::lround(alpha * value));
        break;
    }
    case Curve::Property::show:
        slots_[curve.target].picture = static_cast<int>(value);
        break;
    }
}

std::vector<Pose::Piece> Pose::pieces() const
{
    // One pass is enough because a parent stands before its children, so its transform is already
    // complete when a child needs it.
    std::vector<Transform> toSkeleton(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        toSkeleton[i] = parent ? toSkeleton[*parent] * bones_[i].transform() : bones_[i].transform();
    }

    std::vector<Piece> pieces;
    pieces.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto [shown, colour] = slots_[i];
        // Must come before the lookup below: noPicture is -1, which as an unsigned index would lie
        // far outside the slot's pictures.
        if (shown == SkeletonData::Slot::noPicture || colour.a == 0)
            continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        const SkeletonData::Picture& picture = slot.pictures[static_cast<std::size_t>(shown)];
        const Rect& pixels = picture.region.pixels;
        // Puts the middle of the region at the origin, so that the picture turns and scales about
        // its centre. A region of 40 by 20 pixels gets its lower left corner at (-20, -10).
        const Transform centred = Transform::translation({-pixels.width / 2, -pixels.height / 2});
        pieces.push_back({picture.region, toSkeleton[slot.bone] * picture.centre.transform() * centred, colour});
    }
    return pieces;
}

} // namespace sonarin
