#include "content/rig/BuiltSkeleton.h"

#include "content/SourceError.h"
#include "content/rig/Assembly.h"
#include "content/rig/Packing.h"
#include "content/rig/SkeletonText.h"
#include "skeleton/Field.h"

namespace sonarin::content {
namespace {

Packing packCutouts(const std::vector<Cutout>& cutouts)
{
    std::vector<Size> sizes;
    for (const Cutout& cutout : cutouts)
        sizes.push_back({static_cast<double>(cutout.image.width()), static_cast<double>(cutout.image.height())});
    return pack(sizes);
}

Image paintPage(const std::vector<Cutout>& cutouts, const Packing& packing)
{
    Image page(static_cast<int>(packing.page.width), static_cast<int>(packing.page.height));
    const auto canvas = page.canvas();
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
        cairo_set_source_surface(canvas.get(), cutouts[i].image.surface(), packing.places[i].x, packing.places[i].y);
        cairo_paint(canvas.get());
    }
    return page;
}

} // namespace

BuiltSkeleton buildSkeleton(Sources& sources, const Path& svg)
try {
    const Rig rig = readRig(sources, Path(svg).replace_extension(".rig"));
    Drawing drawing(sources, svg);
    const Cutting cutting = cutUp(drawing.root());
    const std::vector<Cutout> cutouts = renderCutouts(drawing, cutting, rig.scale);
    const Packing packing = packCutouts(cutouts);
    const SkeletonData data = assemble(cutting, cutouts, packing.places, rig);

    BuiltSkeleton built{.json = skeletonText(data),
                        .atlas = atlasText(data, {svg.stem().string() + ".png", packing.page}),
                        .page = paintPage(cutouts, packing)};
    built.data = SkeletonData::parse(built.json, Atlas::parse(built.atlas));
    return built;
} catch (const std::invalid_argument& error) {
    throw SourceError(svg, error.what());
} catch (const FormatError& error) {
    throw SourceError(svg, fmt::format("the app would refuse it: {}", error.what()));
}

} // namespace sonarin::content
