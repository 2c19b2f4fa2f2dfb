/*
 * Runs the whole way from a drawing and its rig to the text files and the page of a skeleton. The
 * drawing is cut up, its pictures are rendered and packed, and the assembled data is written as
 * text. That text is parsed again, so the result holds what was read back rather than what was
 * assembled.
 */
#include "content/rig/BuiltSkeleton.h"

#include "content/SourceError.h"
#include "content/rig/Assembly.h"
#include "content/rig/Packing.h"
#include "content/rig/SkeletonText.h"

namespace sonarin::content {
namespace {

Packing packCutouts(const std::vector<Cutout>& cutouts)
{
    std::vector<Size> sizes;
    sizes.reserve(cutouts.size());
    for (const Cutout& cutout : cutouts)
        sizes.push_back(cutout.image.size());
    return pack(sizes);
}

Image paintPage(const std::vector<Cutout>& cutouts, const Packing& packing)
{
    Image page(packing.page);
    for (std::size_t i = 0; i < cutouts.size(); ++i)
        page.paint(cutouts[i].image, {packing.places[i].x, packing.places[i].y});
    return page;
}

BuiltSkeleton build(Sources& sources, const Path& svg)
{
    const Rig rig = readRig(sources, Path(svg).replace_extension(".rig"));
    Drawing drawing(sources, svg);
    const Cutting cutting = cutUp(drawing.root());
    // This hides and moves the very elements that the cutting points to, so the drawing must be
    // cut up before and not used after.
    const std::vector<Cutout> cutouts = renderCutouts(drawing, cutting, rig.scale);
    const Packing packing = packCutouts(cutouts);
    const SkeletonData data = assemble(cutting, cutouts, packing.places, rig);

    BuiltSkeleton built{.json = skeletonText(data),
                        .atlas = atlasText(data, {svg.stem().string() + ".png", packing.page}),
                        .page = paintPage(cutouts, packing)};
    built.data = SkeletonData::parse(built.json, Atlas::parse(built.atlas)); // Refuses what the app would.
    return built;
}

} // namespace

BuiltSkeleton buildSkeleton(Sources& sources, const Path& svg)
{
    return blaming({svg}, [&] { return build(sources, svg); });
}

} // namespace sonarin::content
