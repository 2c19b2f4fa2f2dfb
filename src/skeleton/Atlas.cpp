/*
 * Turns the text of an atlas into pages and a map from region names to places on those pages.
 * `Field` checks the shape of the file, and the helpers here add the rules for paths and
 * rectangles; the first breach throws, so no half-read atlas gets out.
 */
#include "skeleton/Atlas.h"

#include "skeleton/Field.h"

#include <algorithm>
#include <filesystem>

namespace sonarin {

namespace {

constexpr int largestPage = 8192;

std::string readPageFile(const Field& field)
{
    std::string file = field.text();
    const std::filesystem::path path(file);
    // The parts of the path are compared one by one, so "a..b.png" passes while "a/../b.png" is
    // refused.
    if (file.empty() || file.find('\0') != std::string::npos || path.is_absolute() ||
        std::find(path.begin(), path.end(), "..") != path.end())
        field.refuse("must name a file inside the atlas's folder");
    return file;
}

std::vector<double> readPixels(const Field& field, std::size_t count)
{
    std::vector<double> pixels;
    // Asking for exactly `count` items is what lets the callers index the result without a check.
    for (const Field& item : field.items(count, count))
        pixels.push_back(item.integer(0, largestPage));
    return pixels;
}

Rect readRegion(const Field& field, Size page)
{
    const std::vector<double> pixels = readPixels(field, 4);
    const Rect region{pixels[0], pixels[1], pixels[2], pixels[3]};
    // A region may end exactly on the page's edge, hence `>` and not `>=`.
    if (region.empty() || region.maxX() > page.width || region.maxY() > page.height)
        field.refuse("must cover some of its page and nothing outside it");
    return region;
}

} // namespace

Atlas Atlas::parse(std::string_view text)
{
    const Field top = Field::parse(text);
    top.allowOnly({"pages"});

    Atlas atlas;
    for (const Field& page : top["pages"].items()) {
        page.allowOnly({"file", "size", "regions"});
        const std::vector<double> sides = readPixels(page["size"], 2);
        const Size size{sides[0], sides[1]};
        // `members()` already refuses a name given twice on one page, so a failed `emplace` means
        // an earlier page has it.
        for (const auto& [name, region] : page["regions"].members())
            if (!atlas.regions.emplace(name, Region{atlas.pages.size(), readRegion(region, size)}).second)
                region.refuse("is on an earlier page too");
        // Added after its regions, which took `pages.size()` as their page: 0 for those of the
        // first page, 1 for the second.
        atlas.pages.push_back({readPageFile(page["file"]), size});
    }
    return atlas;
}

} // namespace sonarin
