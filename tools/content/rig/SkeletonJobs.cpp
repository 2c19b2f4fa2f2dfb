/*
 * Plans one job for each rig file, which builds the skeleton and writes its three outputs.
 */
#include "content/rig/SkeletonJobs.h"

#include "content/rig/BuiltSkeleton.h"

namespace sonarin::content {
namespace {

Job skeletonJob(const Path& rig)
{
    // Works on a copy, since replace_extension changes the path it is called on.
    const auto beside = [&](const char* extension) { return Path(rig).replace_extension(extension); };
    return {
        .outputs = {beside(".json"), beside(".atlas"), beside(".png")},
        .inputs = {beside(".svg"), rig},
        .code = {"tools/content/rig", "src/skeleton"},
        .work =
            [svg = beside(".svg")](Sources& sources, std::span<const Path> files) {
                // The files are taken in the order of outputs, and svg is held by value because
                // the job outlives this call.
                const BuiltSkeleton skeleton = buildSkeleton(sources, svg);
                writeFile(files[0], skeleton.json);
                writeFile(files[1], skeleton.atlas);
                skeleton.page.save(files[2]);
            },
    };
}

} // namespace

void addSkeletonJobs(Plan& plan)
{
    for (const Path& file : plan.sourceFiles())
        if (file.extension() == ".rig")
            plan.jobs.push_back(skeletonJob(file));
}

} // namespace sonarin::content
