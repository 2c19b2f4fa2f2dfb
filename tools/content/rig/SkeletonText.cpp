/*
 * Writes a skeleton and its atlas as JSON by formatting text directly. Small functions each return
 * one fragment, and the two public ones join these into whole files. Indices in the data become
 * names on the way out, for parents, bones, slots and shown pictures. Both files build region
 * names with the same function, which links a picture in one to its pixels in the other.
 */
#include "content/rig/SkeletonText.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sonarin::content {
namespace {

using Picture = SkeletonData::Picture;
using Slot = SkeletonData::Slot;

std::string text(std::string_view value)
{
    // The result carries its own quotes and escapes, so the format strings here put none around
    // it.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(value.data(), static_cast<unsigned>(value.size()));
    return buffer.GetString();
}

/// Without the noise of arithmetic in its last places.
double tidy(double value)
{
    // Adding 0.0 turns -0 into 0: -0.000001 rounds to -0 and would otherwise be written with its
    // sign.
    return std::round(value * 1e5) / 1e5 + 0.0;
}

std::string joined(const auto& items, auto write, std::string_view separator = ",\n")
{
    std::vector<std::string> texts;
    std::ranges::transform(items, std::back_inserter(texts), write);
    return fmt::to_string(fmt::join(texts, separator));
}

std::string placementText(const SkeletonData::Placement& placement)
{
    // A run of members without braces, to go inside the object of a bone or a picture.
    return fmt::format(R"("at": [{}, {}], "turn": {}, "scale": [{}, {}])", tidy(placement.at.x), tidy(placement.at.y),
                       tidy(placement.turn), tidy(placement.scale.x), tidy(placement.scale.y));
}

std::string regionName(const Slot& slot, const Picture& picture)
{
    // Picture "open" of slot "eye" gives "eye/open". The names are joined before quoting, so one
    // pair of quotes encloses the whole.
    return text(slot.name + '/' + picture.name);
}

std::string shownText(const Slot& slot, int picture)
{
    // noPicture must be tested first, as it is no index into pictures.
    return text(picture == Slot::noPicture ? "" : slot.pictures[static_cast<std::size_t>(picture)].name);
}

std::string boneText(const SkeletonData& data, const SkeletonData::Bone& bone)
{
    // A bone without a parent leaves the member out; otherwise the fragment brings its own comma
    // and space.
    const std::string parent = bone.parent ? fmt::format(R"("parent": {}, )", text(data.bones[*bone.parent].name)) : "";
    return fmt::format(R"({{"name": {}, {}{}}})", text(bone.name), parent, placementText(bone.setUp));
}

std::string slotText(const SkeletonData& data, const Slot& slot)
{
    const auto pictureText = [&](const Picture& picture) {
        return fmt::format(R"({}: {{"region": {}, {}}})", text(picture.name), regionName(slot, picture),
                           placementText(picture.centre));
    };
    return fmt::format(R"({{"name": {}, "bone": {}, "shows": {}, "pictures": {{{}}}}})", text(slot.name),
                       text(data.bones[slot.bone].name), shownText(slot, slot.setUp.picture),
                       joined(slot.pictures, pictureText));
}

std::string curveText(const SkeletonData& data, const Curve& curve)
{
    const auto keyText = [&](const Curve::Key& key) {
        // A show key holds the index of a picture as its value, so it is written as a name and
        // without an ease.
        if (curve.property == Curve::Property::show)
            return fmt::format("[{}, {}]", key.time, shownText(data.slots[curve.target], static_cast<int>(key.value)));
        return fmt::format(R"([{}, {}, "{}"])", key.time, tidy(key.value),
                           Curve::easeNames[static_cast<std::size_t>(key.ease)]);
    };
    // The target counts in bones or in slots, as movesBone() decides, and the key of the first
    // member tells which.
    return fmt::format(R"({{"{}": {}, "property": "{}", "repeats": {}, "delay": {}, "keys": [{}]}})",
                       curve.movesBone() ? "bone" : "slot",
                       text(curve.movesBone() ? data.bones[curve.target].name : data.slots[curve.target].name),
                       Curve::propertyNames[static_cast<std::size_t>(curve.property)], curve.repeats, tidy(curve.delay),
                       joined(curve.keys, keyText, ", "));
}

std::string animationText(const SkeletonData& data, const SkeletonData::Animation& animation)
{
    // std::cref keeps bind_front from copying the whole skeleton.
    return fmt::format(R"({}: {{"seconds": {}, "curves": [{}]}})", text(animation.name), toSeconds(animation.length),
                       joined(animation.curves, std::bind_front(curveText, std::cref(data))));
}

} // namespace

std::string skeletonText(const SkeletonData& data)
{
    return fmt::format("{{\"bones\": [\n{}],\n\"slots\": [\n{}],\n\"animations\": {{\n{}}}}}\n",
                       joined(data.bones, std::bind_front(boneText, std::cref(data))),
                       joined(data.slots, std::bind_front(slotText, std::cref(data))),
                       joined(data.animations, std::bind_front(animationText, std::cref(data))));
}

std::string atlasText(const SkeletonData& data, const Atlas::Page& page)
{
    std::vector<std::string> regions;
    // The regions of all slots share one object, so slot and picture name together must be unique.
    for (const Slot& slot : data.slots)
        for (const Picture& picture : slot.pictures) {
            const auto [x, y, width, height] = picture.region.pixels;
            regions.push_back(fmt::format("{}: [{}, {}, {}, {}]", regionName(slot, picture), x, y, width, height));
        }
    return fmt::format("{{\"pages\": [{{\"file\": {}, \"size\": [{}, {}], \"regions\": {{\n{}}}}}]}}\n",
                       text(page.file), page.size.width, page.size.height, fmt::join(regions, ",\n"));
}

} // namespace sonarin::content
