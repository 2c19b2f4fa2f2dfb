/*
 * Turns a cut-up drawing and its rig into skeleton data, going from absolute frames with y down to
 * frames relative to a parent bone with y up. Bones go in first, then slots, then animations,
 * because each step looks up by name what the earlier ones stored. Cutouts and places run parallel
 * to the cutting's pictures, slot by slot.
 */
#include "content/rig/Assembly.h"

#include "content/SourceError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace sonarin::content {
namespace {

using Placement = SkeletonData::Placement;

/// Between a drawing's axes and a skeleton's.
constexpr Transform flip{.yAxis = {0, -1}};

/// The nearest thing to `transform` that neither stretches nor slants.
Placement placementOf(const Transform& transform)
{
    // The angle is read from the y axis because a mirror goes wholly into the x scale: a
    // determinant of -4 gives the size 2 and the scale (-2, 2).
    const auto [x, y, origin] = transform;
    const double determinant = x.x * y.y - x.y * y.x;
    const double size = std::sqrt(std::abs(determinant));
    return {origin, std::atan2(y.x, y.y) * 180 / std::numbers::pi, {std::copysign(size, determinant), size}};
}

template <typename Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& all, const std::string& name)
{
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin());
}

class Assembler {
public:
    Assembler(const Cutting& cutting, double scale) : cutting_(cutting), scale_(scale) {}

    void addBone(const Cutting::Bone& bone)
    {
        // Parents must be added before their children, as a parent that is not stored yet would
        // count as none.
        auto parent = indexOf(data.bones, bone.parent);
        Placement placement = placementOf((parent ? intoBone(bone.parent) : Transform{}) * frameOf(bone));

        // Motions work in the parent's axes, so a bone of another size or hand gets a parent that has them.
        if (std::abs(placement.scale.x - 1) > 1e-6) {
            // The y scale is the absolute value of the x scale, so testing x covers both. The
            // extra bone takes position and scale, and the bone itself keeps just the turn. A
            // mirror inside a turn of 30 equals a turn of -30 inside the mirror, hence the changed
            // sign.
            data.bones.push_back({bone.name + "#axes", parent, {.at = placement.at, .scale = placement.scale}});
            parent = data.bones.size() - 1;
            placement = {.turn = placement.scale.x < 0 ? -placement.turn : placement.turn};
        }
        data.bones.push_back({bone.name, parent, placement});
    }

    void addSlot(const Cutting::Slot& cut, std::span<const Cutout> cutouts, std::span<const Rect> places)
    {
        SkeletonData::Slot slot{.name = cut.name, .bone = indexOf(data.bones, cut.bone).value()};
        if (slot.name.empty())
            slot.name = fmt::format("{}#{}", cut.bone, data.slots.size());
        for (std::size_t i = 0; i < cut.pictures.size(); ++i) {
            // The centre is in scaled pixels, and the bone's frame holds the rig's scale too. At a
            // scale of 2, an otherwise unscaled bone gives its picture the scale 0.5, which
            // cancels the 2, so one page pixel stays one pixel.
            const Transform centre = intoBone(cut.bone) * Transform::translation(flip(cutouts[i].centre));
            slot.pictures.push_back({cut.pictures[i].name, {.pixels = places[i]}, placementOf(centre)});
            if (cut.pictures[i].name == cut.shows)
                slot.setUp.picture = static_cast<int>(i);
        }
        data.slots.push_back(std::move(slot));
    }

    void addAnimation(const std::string& name, const Motion& motion)
    {
        SkeletonData::Animation animation{name, fromSeconds(motion.seconds)};
        for (const Motion::Line& line : motion.lines)
            for (const std::size_t target : targetsOf(line))
                animation.curves.push_back(curveOf(line, target));
        data.animations.push_back(std::move(animation));
    }

    SkeletonData data;

private:
    Transform frameOf(const Cutting::Bone& bone) const
    {
        // The two flips around the frame turn y down into y up. Slant is dropped here, before
        // frames are related to each other, so children are placed against the parent that the
        // skeleton really has.
        return placementOf(Transform::placement({}, 0, {scale_, scale_}) * flip * bone.frame * flip).transform();
    }

    Transform intoBone(const std::string& name) const { return frameOf(*cutting_.findBone(name)).inverse().value(); }

    std::vector<std::size_t> targetsOf(const Motion::Line& line) const
    {
        const auto bone = indexOf(data.bones, line.target);
        if (bone && line.curve.movesBone())
            return {*bone};
        // Such a curve on a bone spreads to the slots of that bone and of the bones below it.
        // Showing a picture needs a slot instead, because picture names belong to one slot.
        if (bone && line.curve.property != Curve::Property::show)
            return slotsCarriedBy(line.target);
        if (const auto slot = indexOf(data.slots, line.target); slot && !line.curve.movesBone())
            return {*slot};
        throw SourceError(line.place, fmt::format("the drawing has no {} \"{}\"",
                                                  line.curve.movesBone() ? "bone" : "slot", line.target));
    }

    std::vector<std::size_t> slotsCarriedBy(const std::string& bone) const
    {
        std::vector<std::size_t> slots;
        // An index into the cutting's slots serves for the skeleton's too, as addSlot stores them
        // one for one in the same order. Bones lack this match because of the added axes bones.
        for (std::size_t i = 0; i < cutting_.slots.size(); ++i)
            if (cutting_.carries(bone, cutting_.slots[i].bone))
                slots.push_back(i);
        return slots;
    }

    Curve curveOf(const Motion::Line& line, std::size_t target) const
    {
        Curve curve = line.curve;
        curve.target = target;
        for (std::size_t i = 0; i < line.pictures.size(); ++i) {
            const std::string& name = line.pictures[i];
            const auto picture = indexOf(data.slots[target].pictures, name);
            if (!picture && name != "none")
                throw SourceError(line.place, fmt::format("the slot \"{}\" has no picture \"{}\"", line.target, name));
            curve.keys[i].value = picture ? static_cast<int>(*picture) : SkeletonData::Slot::noPicture;
        }
        return curve;
    }

    const Cutting& cutting_;
    double scale_;
};

} // namespace

SkeletonData assemble(const Cutting& cutting, const std::vector<Cutout>& cutouts, const std::vector<Rect>& places,
                      const Rig& rig)
{
    Assembler assembler(cutting, rig.scale);
    for (const Cutting::Bone& bone : cutting.bones)
        assembler.addBone(bone);
    // Index of the slot's first picture among all cutouts: after slots with 2 and 3 pictures it is
    // 5.
    std::size_t first = 0;
    for (const Cutting::Slot& slot : cutting.slots) {
        assembler.addSlot(slot, std::span(cutouts).subspan(first), std::span(places).subspan(first));
        first += slot.pictures.size();
    }
    for (const auto& [name, motion] : rig.animations)
        assembler.addAnimation(name, motion);
    return std::move(assembler.data);
}

} // namespace sonarin::content
