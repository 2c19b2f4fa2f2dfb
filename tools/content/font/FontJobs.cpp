/*
 * Turns each entry of the font list into a job that copies one font into the assets folder; a list
 * that yields no text counts as empty and adds none.
 */
#include "content/font/FontJobs.h"

#include "content/Text.h"

namespace sonarin::content {

void addFontJobs(Plan& plan)
{
    const Path list = "fonts.txt";
    forEachEntry(list, files::read(plan.root / list).value_or(""), [&](Entry entry) {
        const Path font = entry.value;
        plan.jobs.push_back({
            .outputs = {Path("assets") / entry.name},
            .inputs = {font},
            .code = {"tools/content/font"},
            .work = [font](Sources& sources, auto files) { writeFile(files[0], sources.read(font)); },
        });
    });
}

} // namespace sonarin::content
