/*
 * Plans the rendering of those SVGs that the jobs planned so far do not use as input. The set of
 * used files is taken once at the start, so whatever else claims an SVG must be added to the plan
 * before this runs.
 */
#include "content/picture/PictureJobs.h"

#include "content/Drawing.h"
#include "content/picture/Family.h"

#include <fmt/ranges.h>

#include <set>

namespace sonarin::content {
namespace {

Job pictureJob(const Path& svg, const Variant& variant)
{
    // The family list is not among the inputs, so the parameters carry the variables that came
    // from it.
    return {
        .outputs = {(svg.parent_path() / variant.output).lexically_normal()},
        .inputs = {svg},
        .parameters = fmt::format("{}", variant.variables),
        .code = {"tools/content/picture"},
        .work = [=](Sources& sources, auto files) { Drawing(sources, svg, variant.variables).render().save(files[0]); },
    };
}

} // namespace

void addPictureJobs(Plan& plan)
{
    std::set<Path> taken;
    for (const Job& job : plan.jobs)
        taken.insert(job.inputs.begin(), job.inputs.end());

    for (const Path& file : plan.sourceFiles())
        if (file.extension() == ".svg" && !taken.contains(file))
            for (const Variant& variant : variantsOf(plan.root, file))
                plan.jobs.push_back(pictureJob(file, variant));
}

} // namespace sonarin::content
