/*
 * Works out which pictures one SVG yields and with which variables each is drawn. A list beside
 * the SVG decides this line by line; without a list, a single picture is named after the SVG. A
 * list that holds no lines yields no picture at all.
 */
#include "content/picture/Family.h"

#include "content/SourceError.h"
#include "content/Text.h"

namespace sonarin::content {
namespace {

/// Reads "name.png" or "name.png: --a: 1; --b: var(--red)". The values are left for the drawing to resolve.
Variant parseVariant(std::string_view line)
{
    // A line without a colon is all file name and leaves the declarations empty.
    const auto [file, declarations] =
        line.find(':') == std::string_view::npos ? Entry{trimmed(line)} : Entry::parse(line);
    Variant variant{.output = file};
    if (variant.output.extension() != ".png" && variant.output.extension() != ".jpg")
        throw std::runtime_error("expected the name of a .png or .jpg file");
    for (const auto& [name, value] : declarationsOf(declarations)) {
        if (!name.starts_with("--"))
            throw std::runtime_error(fmt::format("\"{}\" is not the name of a variable", name));
        variant.variables.emplace(name, value);
    }
    return variant;
}

} // namespace

std::vector<Variant> variantsOf(const Path& root, const Path& svg)
{
    const Path list = Path(svg).replace_extension(".family");
    const auto text = files::read(root / list);
    // "hill.svg" gives "hill.png", while "hill.jpg.svg" has the stem "hill.jpg", which is taken as
    // it is.
    if (!text)
        return {{.output = svg.stem().extension() == ".jpg" ? svg.stem() : svg.filename().replace_extension(".png")}};

    std::vector<Variant> variants;
    for (const SourceLine& line : sourceLines(list, *text))
        variants.push_back(blaming(line.place, [&] { return parseVariant(line.text); }));
    return variants;
}

} // namespace sonarin::content
