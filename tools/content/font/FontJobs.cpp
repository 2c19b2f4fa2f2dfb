#include "content/font/FontJobs.h"

#include "content/SourceError.h"
#include "content/Text.h"

namespace sonarin::content {

void addFontJobs(Plan& plan)
{
    const Path list = "fonts.txt";
    const std::string text = readFile(plan.root / list).value_or("");
    for (const auto& [number, line] : sourceLines(text)) {
        const auto names = split(line, ':');
        if (names.size() != 2)
            throw SourceError(list, number, "expected \"asset: font file\"");
        const Path font = trimmed(names[1]);
        plan.jobs.push_back({
            .outputs = {Path("assets") / trimmed(names[0])},
            .inputs = {font},
            .code = "font",
            .work = [font](Sources& sources, auto files) { writeFile(files[0], sources.read(font)); },
        });
    }
}

} // namespace sonarin::content
