/*
 * Reads a marked-up SVG into bones and into slots of pictures, listed in drawing order. One walk
 * over the elements hands down transform, figure, bone and target list by value, and collects
 * bones and layers in file order. After the walk the bones are sorted, then the layers inserted,
 * then the slots' bones checked. This has to wait because an element may refer to a bone that the
 * file defines later, and a layer's place can depend on which bone carries which.
 */
#include "content/rig/Cutting.h"

#include "content/Text.h"
#include "content/rig/Motion.h"
#include "content/rig/SvgTransform.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <stdexcept>

namespace sonarin::content {
namespace {

using Slots = std::vector<Cutting::Slot>;

bool isMarked(pugi::xml_node element)
{
    return element.find_attribute(
        [](auto attribute) { return std::string_view(attribute.name()).starts_with("data-"); });
}

bool isHidden(pugi::xml_node element)
{
    return element.attribute("display").value() == std::string_view("none");
}

/// Options that a shared drawing leaves out stay behind as empty or hidden groups.
bool drawsSomething(pugi::xml_node node)
{
    if (node.type() != pugi::node_element || isHidden(node))
        return false;
    return node.name() != std::string_view("g") || node.find_child(drawsSomething);
}

Vec2 pivotOf(pugi::xml_node element)
{
    const auto numbers = tokens(element.attribute("data-pivot").as_string("0 0"));
    if (numbers.size() != 2)
        throw std::runtime_error("a data-pivot is two numbers");
    return {toNumber(numbers[0]), toNumber(numbers[1])};
}

class Cutter {
public:
    Cutting cut(pugi::xml_node svg) &&
    {
        cutting_.bones.push_back({.name = "root"});
        visitChildren(svg, {.slots = &cutting_.slots});
        sortBones();
        // Layers go in as they were opened, so one can find its place beside the slots of an
        // earlier one.
        for (const Layer& layer : layers_)
            insert(layer);
        // Catches an unknown carrier of artwork or of a slot; sorting checks just the parents of
        // bones.
        for (const Cutting::Slot& slot : cutting_.slots)
            if (!cutting_.findBone(slot.bone))
                throw std::runtime_error(fmt::format("unknown bone \"{}\"", slot.bone));
        return std::move(cutting_);
    }

private:
    /// What an element inherits.
    struct Context {
        Transform transform;
        std::string figure;
        std::string bone = "root";
        bool hidden = false;
        Slots* slots = nullptr;
    };

    /// Slots that leave the order of the file for a place next to a bone's own.
    struct Layer {
        std::string bone;
        bool over = false;
        Slots slots;
    };

    void visitChildren(pugi::xml_node element, const Context& context)
    {
        for (const pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element && child.name() != std::string_view("defs"))
                visit(child, context);
    }

    void visit(pugi::xml_node element, Context context)
    {
        // Slots and bones below a hidden element are still taken; hiding drops just plain artwork.
        context.hidden |= isHidden(element);
        // The search covers descendants, not the element itself. An element without marks on or
        // inside it is not entered, since no bone below it needs its transform and it is drawn
        // where it stands.
        const bool isWhole = !element.find_node(isMarked);
        if (!isWhole || isMarked(element))
            enter(element, context);

        if (element.attribute("data-slot"))
            addSlot(element, context);
        else if (element.attribute("data-picture"))
            throw std::runtime_error("a data-picture belongs directly inside a data-slot");
        else if (!isWhole)
            visitChildren(element, context);
        else if (!context.hidden && drawsSomething(element))
            addArtwork(element, context);
    }

    void enter(pugi::xml_node element, Context& context)
    {
        context.transform = context.transform * parseSvgTransform(element.attribute("transform").value());
        // The carrier comes first, as it is named within the outer figure and becomes the parent
        // of a bone that the same element defines. The figure's own name belongs to the outer
        // figure as well, while a data-bone beside it belongs to the new one.
        for (const std::string_view relation : {"data-on", "data-over", "data-under"}) {
            const pugi::xml_attribute carrier = element.attribute(relation.data());
            if (!carrier)
                continue;
            context.bone = nameWithin(context.figure, carrier.value());
            if (relation != "data-on")
                context.slots = &layers_.emplace_back(Layer{context.bone, relation == "data-over"}).slots;
        }
        if (const pugi::xml_attribute figure = element.attribute("data-figure")) {
            addBone(figure.value(), element, context);
            context.figure = context.bone;
        }
        if (const pugi::xml_attribute bone = element.attribute("data-bone"))
            addBone(bone.value(), element, context);
    }

    void addBone(const std::string& name, pugi::xml_node element, Context& context)
    {
        // An offset of (100, 50) and a pivot of (10, 20) put the bone at (110, 70) in the drawing.
        // The transform handed down stays without the pivot, since the children's coordinates do
        // not start there.
        const Transform frame = context.transform * Transform::translation(pivotOf(element));
        // Placing children and pictures on the bone later needs the inverse of its frame.
        if (!frame.inverse())
            throw std::runtime_error(fmt::format("the bone \"{}\" is scaled to nothing", name));
        unsorted_.push_back({nameWithin(context.figure, name), context.bone, frame});
        context.bone = unsorted_.back().name;
    }

    static void addSlot(pugi::xml_node element, const Context& context)
    {
        Cutting::Slot slot{nameWithin(context.figure, element.attribute("data-slot").value()), context.bone};
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const std::string name = child.attribute("data-picture").value();
            if (name.empty() || child.find_node(isMarked))
                throw std::runtime_error(fmt::format("the slot \"{}\" may hold only plain pictures", slot.name));
            // The first picture that is not hidden is shown at the start; if all are hidden, none
            // is.
            if (!slot.shows && !isHidden(child))
                slot.shows = name;
            slot.pictures.push_back({name, {child}});
        }
        context.slots->push_back(std::move(slot));
    }

    /// Artwork that follows other artwork on the same bone joins its picture.
    static void addArtwork(pugi::xml_node element, const Context& context)
    {
        Slots& slots = *context.slots;
        // Drawing order allows joining just with the last slot: artwork on body, body, hand and
        // body again makes three slots.
        if (slots.empty() || !slots.back().name.empty() || slots.back().bone != context.bone)
            slots.push_back({.bone = context.bone, .pictures = {{"artwork"}}, .shows = "artwork"});
        slots.back().pictures.front().elements.push_back(element);
    }

    void sortBones()
    {
        while (!unsorted_.empty()) {
            // Each round takes the first bone whose parent is already sorted in, so parents
            // precede their children, as the assembly needs. A finger listed before the hand that
            // carries it ends up as root, hand, finger.
            const auto next =
                std::ranges::find_if(unsorted_, [&](const auto& bone) { return cutting_.findBone(bone.parent); });
            if (next == unsorted_.end())
                throw std::runtime_error(fmt::format("the parent \"{}\" of \"{}\" is unknown or closes a circle",
                                                     unsorted_.front().parent, unsorted_.front().name));
            if (cutting_.findBone(next->name))
                throw std::runtime_error(fmt::format("a second bone is called \"{}\"", next->name));
            cutting_.bones.push_back(std::move(*next));
            unsorted_.erase(next);
        }
    }

    /// A bone without pictures of its own is stood in for by all that it carries.
    void insert(const Layer& layer)
    {
        Slots& slots = cutting_.slots;
        const bool hasOwn = std::ranges::count(slots, layer.bone, &Cutting::Slot::bone) > 0;
        const auto counts = [&](const Cutting::Slot& slot) {
            return hasOwn ? slot.bone == layer.bone : cutting_.carries(layer.bone, slot.bone);
        };
        // For the bone body in arm, body, body, head, a layer under it goes to index 1 and one
        // over it to index 3, as base() points just past the last match. Without a match the layer
        // goes to the end, on top of the rest.
        auto place = std::ranges::find_if(slots, counts);
        if (layer.over && place != slots.end())
            place = std::find_if(slots.rbegin(), slots.rend(), counts).base();
        slots.insert(place, layer.slots.begin(), layer.slots.end());
    }

    Cutting cutting_;
    std::vector<Cutting::Bone> unsorted_;
    std::list<Layer> layers_; ///< Contexts point into them.
};

} // namespace

const Cutting::Bone* Cutting::findBone(const std::string& name) const
{
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

// A bone carries itself. The climb ends with false above the root, whose parent is not found, and
// it does end because the sorted bones form no circle.
bool Cutting::carries(const std::string& carrier, const std::string& bone) const
{
    const Bone* found = findBone(bone);
    return found && (bone == carrier || carries(carrier, found->parent));
}

// The result holds nodes of the document, which must therefore outlive it.
Cutting cutUp(pugi::xml_node svg)
{
    return Cutter().cut(svg);
}

} // namespace sonarin::content
