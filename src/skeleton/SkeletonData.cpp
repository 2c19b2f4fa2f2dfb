/*
 * Turns the JSON text of a skeleton into bones, slots and animations, with references by name
 * resolved to indexes. parse() reads bones, then slots, then animations, because each kind refers
 * to those before it, and a Reader carries the names met so far from step to step. What breaks a
 * rule is refused through the field at fault, and the code after a refuse() relies on it not
 * returning. Names inside the file are thus checked once, here, and the pose can index without
 * looking them up again.
 */
#include "skeleton/SkeletonData.h"

#include "skeleton/Field.h"
#include "skeleton/NameOrder.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace sonarin {

namespace {

using Animation = SkeletonData::Animation;
using Bone = SkeletonData::Bone;
using Picture = SkeletonData::Picture;
using Placement = SkeletonData::Placement;
using Slot = SkeletonData::Slot;

// In seconds, so an hour.
constexpr double longestAnimation = 3600;
constexpr int mostRepeats = 10000;

/// The position in `all` of the one that `field` names, for the few names of the format itself.
std::size_t readIndex(const Field& field, std::string_view what, const auto& all)
{
    const auto found = std::ranges::find(all, field.text());
    if (found == all.end())
        field.refuse(fmt::format("\"{}\" is no {}", field.text(), what));
    return static_cast<std::size_t>(found - all.begin());
}

/// The positions of the names of one kind read so far.
class Names {
public:
    /// Gives the name the next position; false when it is taken.
    bool add(const std::string& name) { return positions_.try_emplace(name, positions_.size()).second; }

    std::string readNew(const Field& field)
    {
        std::string name = field.text();
        // A repeated name gets no position, which would put later names out of step with their
        // vector: after a, b, b, c the name c would have position 2, but its item index 3.
        if (!add(name))
            field.refuse(fmt::format("\"{}\" is taken", name));
        return name;
    }

    std::size_t readIndex(const Field& field, std::string_view what) const
    {
        const auto found = positions_.find(field.text());
        if (found == positions_.end())
            field.refuse(fmt::format("\"{}\" is no {}", field.text(), what));
        return found->second;
    }

private:
    // Positions count from 0 in the order of reading. They serve as indexes only as long as the
    // caller appends one item to its own vector for each name added.
    std::map<std::string, std::size_t, NameOrder> positions_;
};

/// What the rest of a skeleton file may refer to.
struct Reader {
    // Needed only while reading: the regions that pictures use are copied out of it.
    const Atlas& atlas;
    Names bones;
    Names slots;
    std::vector<Names> pictures; ///< Of each slot.
};

Vec2 readVec2(const Field& field)
{
    const std::vector<Field> items = field.items(2, 2);
    return {items[0].number(), items[1].number()};
}

Color readColour(const Field& field)
{
    const std::vector<Field> items = field.items(4, 4);
    // The range check makes the narrowing to a byte lossless.
    const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(items[index].integer(0, 255)); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Placement readPlacement(const Field& owner)
{
    // Each of the three fields may be left out, and then the default stands, such as a scale of 1
    // by 1.
    Placement placement;
    if (const auto at = owner.find("at"))
        placement.at = readVec2(*at);
    if (const auto turn = owner.find("turn"))
        placement.turn = turn->number();
    if (const auto scale = owner.find("scale"))
        placement.scale = readVec2(*scale);
    return placement;
}

Bone readBone(const Field& field, Reader& reader)
{
    field.allowOnly({"name", "parent", "at", "turn", "scale"});
    Bone bone{.setUp = readPlacement(field)};
    // A parent that must come first cannot close a circle.
    if (const auto parent = field.find("parent"))
        bone.parent = reader.bones.readIndex(*parent, "earlier bone");
    // Registered only after the parent has been looked up, so a bone that names itself as its
    // parent is refused too. Pose::pieces() relies on this order to get by with a single pass.
    bone.name = reader.bones.readNew(field["name"]);
    return bone;
}

Picture readPicture(const std::string& name, const Field& field, const Atlas& atlas)
{
    field.allowOnly({"region", "at", "turn", "scale"});
    const Field regionName = field["region"];
    const auto region = atlas.regions.find(regionName.text());
    if (region == atlas.regions.end())
        regionName.refuse(fmt::format("\"{}\" is no region of the atlas", regionName.text()));
    // The picture's name is its key in the slot, apart from the region's name, so several pictures
    // may use one region with different placements.
    return {name, region->second, readPlacement(field)};
}

int readShown(const Field& field, const Names& pictures)
{
    // An empty name is the way to show nothing, and is therefore not looked up.
    if (field.text().empty())
        return Slot::noPicture;
    return static_cast<int>(pictures.readIndex(field, "picture of the slot"));
}

Slot readSlot(const Field& field, Reader& reader)
{
    field.allowOnly({"name", "bone", "pictures", "shows", "colour"});
    Slot slot;
    slot.name = reader.slots.readNew(field["name"]);
    slot.bone = reader.bones.readIndex(field["bone"], "bone");
    // Runs once for each slot, so `reader.pictures[i]` belongs to slot i, which is how the keys of
    // a `show` curve find their names. The reference holds because no other slot is added
    // meanwhile.
    Names& pictures = reader.pictures.emplace_back();
    for (const auto& [name, picture] : field["pictures"].members()) {
        slot.pictures.push_back(readPicture(name, picture, reader.atlas));
        pictures.add(name); // A name that comes twice is refused with the members.
    }
    // Resolved after the loop, since it may name any of the slot's pictures.
    if (const auto shown = field.find("shows"))
        slot.setUp.picture = readShown(*shown, pictures);
    if (const auto colour = field.find("colour"))
        slot.setUp.colour = readColour(*colour);
    return slot;
}

Curve::Key readKey(const Field& field, const Curve& curve, const Reader& reader)
{
    const bool shows = curve.property == Curve::Property::show;
    // A key is a time and a value, with an ease as an optional third item. A key that shows a
    // picture may not have one.
    const std::vector<Field> items = field.items(2, shows ? 2 : 3);

    Curve::Key key{.time = items[0].number(0, 1)};
    // Times must rise strictly, so keys at 0, 0.5 and 0.5 are refused. No two neighbours can then
    // have a span of zero between them.
    if (!curve.keys.empty() && key.time <= curve.keys.back().time)
        field.refuse("must be later than the key before it");
    // The value is a picture's index, which must not be blended: halfway between pictures 0 and 2
    // would lie the unrelated picture 1.
    if (shows)
        return {key.time, static_cast<double>(readShown(items[1], reader.pictures[curve.target])), Curve::Ease::step};

    // A bone may be moved, turned or scaled by any number, but alpha is a factor for a byte, and
    // above 1 it could overflow.
    key.value = curve.movesBone() ? items[1].number() : items[1].number(0, 1);
    if (items.size() > 2)
        key.ease = static_cast<Curve::Ease>(readIndex(items[2], "ease", Curve::easeNames));
    return key;
}

Curve readCurve(const Field& field, const Reader& reader)
{
    Curve curve;
    // The position in the list of names becomes the enum's value, so names and enumerators must be
    // kept in the same order. The same goes for the eases.
    curve.property = static_cast<Curve::Property>(readIndex(field["property"], "property", Curve::propertyNames));
    // Comes after the property is known, because that decides whether the curve must name a bone
    // or a slot. The other of the two is refused as an unknown field.
    field.allowOnly({curve.movesBone() ? "bone" : "slot", "property", "keys", "repeats", "delay"});
    curve.target = curve.movesBone() ? reader.bones.readIndex(field["bone"], "bone")
                                     : reader.slots.readIndex(field["slot"], "slot");
    // The unfinished curve is passed along: readKey() needs its property, its target and the keys
    // so far, so those two must be set before this loop.
    for (const Field& key : field["keys"].items(1))
        curve.keys.push_back(readKey(key, curve, reader));
    if (const auto repeats = field.find("repeats"))
        curve.repeats = repeats->integer(1, mostRepeats);
    if (const auto delay = field.find("delay"))
        curve.delay = delay->number();
    return curve;
}

Animation readAnimation(const std::string& name, const Field& field, const Reader& reader)
{
    field.allowOnly({"seconds", "curves"});
    // A length of 0 is allowed and gives a still pose, which Track shows at progress 1.
    const Duration length = fromSeconds(field["seconds"].number(0, longestAnimation));
    Animation animation{name, length};
    for (const Field& curve : field["curves"].items())
        animation.curves.push_back(readCurve(curve, reader));
    return animation;
}

} // namespace

const Animation* SkeletonData::findAnimation(std::string_view name) const
{
    // The result points into the vector, and tracks hold on to it, so the animations must not be
    // added to or moved once something plays.
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

SkeletonData SkeletonData::parse(std::string_view text, const Atlas& atlas)
{
    const Field top = Field::parse(text);
    top.allowOnly({"bones", "slots", "animations"});

    Reader reader{.atlas = atlas};
    SkeletonData data;
    for (const Field& bone : top["bones"].items())
        data.bones.push_back(readBone(bone, reader));
    for (const Field& slot : top["slots"].items())
        data.slots.push_back(readSlot(slot, reader));
    for (const auto& [name, animation] : top["animations"].members())
        data.animations.push_back(readAnimation(name, animation, reader));
    return data;
}

} // namespace sonarin
