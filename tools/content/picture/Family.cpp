#include "content/picture/Family.h"

#include "content/SourceError.h"
#include "content/Text.h"

namespace sonarin::content {
namespace {

/// Reads "name.png: --a: 1; --b: var(--red)". The values are left for the drawing to resolve.
Variant parseVariant(std::string_view line)
{
    const auto colon = line.find(':');
    Variant variant{.output = trimmed(line.substr(0, colon))};
    if (variant.output.extension() != ".png" && variant.output.extension() != ".jpg")
        throw std::invalid_argument("expected the name of a .png or .jpg file");
    if (colon == std::string_view::npos)
        return variant;

    for (const auto piece : split(line.substr(colon + 1), ';')) {
        const auto declaration = trimmed(piece);
        const auto end = declaration.find(':');
        if (declaration.starts_with("--") && end != std::string_view::npos)
            variant.variables.emplace(trimmed(declaration.substr(0, end)), trimmed(declaration.substr(end + 1)));
        else if (!declaration.empty())
            throw std::invalid_argument(fmt::format("expected \"--name: value\", not \"{}\"", declaration));
    }
    return variant;
}

} // namespace

std::vector<Variant> variantsOf(const Path& root, const Path& svg)
{
    const Path list = Path(svg).replace_extension(".family");
    const auto text = readFile(root / list);
    if (!text)
        return {{.output = svg.stem().extension() == ".jpg" ? svg.stem() : svg.filename().replace_extension(".png")}};

    std::vector<Variant> variants;
    for (const auto& [number, line] : sourceLines(*text)) {
        try {
            variants.push_back(parseVariant(line));
        } catch (const std::invalid_argument& error) {
            throw SourceError(list, number, error.what());
        }
    }
    return variants;
}

} // namespace sonarin::content
