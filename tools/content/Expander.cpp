/*
 * Copies an SVG tree recursively into a new document, filling in variables and resolving
 * references on the way. Variables pass from the palette to the root and down to the children,
 * each level working on its own set. A `<use>` becomes a group in place, while gradients, clip
 * paths and the like are copied into a separate document, where equal ones are merged. That
 * document becomes the `<defs>` of the result once the whole tree has been copied.
 */
#include "content/Expander.h"

#include "content/SourceError.h"
#include "content/Text.h"
#include "content/Xml.h"

#include <algorithm>
#include <array>
#include <set>

namespace sonarin::content {
namespace {

constexpr auto none = std::string_view::npos;
constexpr int deepestNesting = 200;

/// These draw nothing where they stand; they are copied when something refers to them.
bool isDefinition(std::string_view element)
{
    constexpr std::array names{"defs", "linearGradient", "radialGradient", "mask", "clipPath", "pattern"};
    return std::ranges::find(names, element) != names.end();
}

void setTransform(pugi::xml_node element, std::string_view outer, std::string_view inner)
{
    // The outer transform goes first, since SVG applies the rightmost one to the shape first.
    // Trimming removes the space that an empty side leaves.
    setAttribute(element, "transform", trimmed(fmt::format("{} {}", outer, inner)));
}

/// A clip path may hold only shapes, so its groups hand their transforms down and go.
void dissolveGroups(pugi::xml_node clipPath)
{
    // A nested group moves up to the clip path with its joined transform and is dissolved in a
    // later round. A "scale(2)" inside a "translate(5 0)" becomes "translate(5 0) scale(2)".
    while (const auto group = clipPath.child("g")) {
        while (const auto child = group.first_child()) {
            setTransform(child, group.attribute("transform").value(), child.attribute("transform").value());
            clipPath.append_move(child);
        }
        clipPath.remove_child(group);
    }
}

Variables readPalette(Sources& sources)
{
    const Path file = "common/palette.css";
    std::string css = sources.read(file);
    for (auto start = css.find("/*"); start != none; start = css.find("/*"))
        css.erase(start, std::min(css.find("*/", start), css.size()) + 2 - start);

    Variables palette;
    const auto start = css.find('{') + 1;
    blaming({file}, [&] { declare(css.substr(start, css.find('}') - start), palette); });
    return palette;
}

struct SvgFile {
    // `text` is only a view that `errorAt` reads later, so its owner must outlive this object.
    // Whitespace between elements is kept because it can matter inside `<text>`.
    SvgFile(Path fileName, std::string_view svg) : name(std::move(fileName)), text(svg)
    {
        const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
        if (!parsed)
            throw errorAt(parsed.offset, parsed.description());
        for (const auto& found : document.select_nodes("//*[@id]")) {
            const std::string id = found.node().attribute("id").value();
            if (!elements.emplace(id, found.node()).second)
                throw errorAt(found.node().offset_debug(), fmt::format("a second element has the id \"{}\"", id));
        }
    }

    SourceError errorAt(std::ptrdiff_t offset, std::string_view problem) const
    {
        // The line is one more than the number of line breaks before the offset.
        return {{name, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))}, problem};
    }

    Path name;
    std::string_view text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> elements; ///< By id.
};

/// A node of a source file.
struct Original {
    const SvgFile& file;
    pugi::xml_node node;
};

class Expander {
public:
    Expander(Sources& sources, const Path& file, std::string_view text, const Variables& overrides)
        : sources_(sources), main_(file, text), overrides_(overrides)
    {
    }

    pugi::xml_document run()
    {
        // The palette is the outermost scope, so whatever the root declares replaces it.
        auto root = copyElement({main_, main_.document.document_element()}, result_.root(), readPalette(sources_));
        setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
        // This must wait until the tree is copied, because copying is what fills `definitions_`.
        auto defs = root.prepend_child("defs");
        for (const auto definition : definitions_.children())
            defs.append_copy(definition);
        return std::move(result_);
    }

private:
    // `variables` is taken by value, so what an element declares reaches its children but not its
    // siblings or parent. The counters are not restored after an exception, which ends the whole
    // run.
    pugi::xml_node copyElement(const Original& original, pugi::xml_node parent, Variables variables)
    {
        auto copy = parent.append_child(original.node.name());
        try {
            // Catches references that lead back to themselves, which would otherwise recurse
            // without end.
            if (++depth_ > deepestNesting)
                throw std::runtime_error("a drawing contains itself");
            const std::string style = declare(original.node.attribute("style").value(), variables);
            // Only the drawing's own root has depth 1. Its declarations have been made by now, so
            // the overrides replace them and may also refer to them.
            if (depth_ == 1)
                for (const auto& [name, value] : overrides_)
                    variables[name] = substitute(value, variables);
            copyAttributes(original, copy, style, variables);
            if (std::string_view(copy.name()) == "use")
                inlineUse(original.file, copy, variables);
            else
                copyChildren(original, copy, variables);
            --depth_;
        } catch (const SourceError&) {
            throw; // The innermost element is to blame.
        } catch (const std::runtime_error& error) {
            throw original.file.errorAt(original.node.offset_debug(), error.what());
        }
        return copy;
    }

    void copyChildren(const Original& original, pugi::xml_node copy, const Variables& variables)
    {
        for (const auto child : original.node.children()) {
            if (child.type() != pugi::node_element)
                copy.append_child(pugi::node_pcdata).set_value(substitute(child.value(), variables).c_str());
            else if (!isDefinition(child.name()))
                copyElement({original.file, child}, copy, variables);
        }
    }

    void copyAttributes(const Original& original, pugi::xml_node copy, std::string_view style,
                        const Variables& variables)
    {
        for (const auto attribute : original.node.attributes()) {
            const std::string name = attribute.name();
            std::string value = substitute(name == "style" ? style : attribute.value(), variables);
            if (name == "id")
                value = distinctId(value);
            else if (name == "href" && std::string_view(copy.name()) != "use")
                value = "#" + define(find(original.file, value), variables);
            else
                value = withUrlsDefined(original.file, value, variables);
            // An attribute left empty is dropped, such as a style of which `declare` leaves
            // nothing.
            if (!value.empty())
                setAttribute(copy, name.c_str(), value);
        }
    }

    void inlineUse(const SvgFile& file, pugi::xml_node use, const Variables& variables)
    {
        // The target must be looked up before the attributes that name it are removed.
        const Original target = find(file, use.attribute("href").value());
        // The offset goes inside the element's own transform, as SVG demands. An x of 10 without a
        // y gives "translate(10 0)".
        if (use.attribute("x") || use.attribute("y"))
            setTransform(
                use, use.attribute("transform").value(),
                fmt::format("translate({} {})", use.attribute("x").as_double(), use.attribute("y").as_double()));
        for (const char* name : {"href", "x", "y"})
            use.remove_attribute(name);
        use.set_name("g");

        auto copy = copyBorrowed(target, use, variables);
        if (std::string_view(copy.name()) == "svg")
            copy.set_name("g");
    }

    pugi::xml_node copyBorrowed(const Original& original, pugi::xml_node parent, const Variables& variables)
    {
        ++borrowing_;
        const auto copy = copyElement(original, parent, variables);
        --borrowing_;
        return copy;
    }

    /// The drawing's own elements keep their ids. So do borrowed ones, unless the id is taken.
    std::string distinctId(const std::string& id)
    {
        std::string candidate = id;
        // Inserting into `ids_` is what reserves the id. If the drawing itself has a "leaf", the
        // first borrowed one becomes "leaf~2" and the next "leaf~3".
        for (int n = 2; borrowing_ > 0 && (main_.elements.contains(candidate) || !ids_.insert(candidate).second); ++n)
            candidate = fmt::format("{}~{}", id, n);
        return candidate;
    }

    std::string withUrlsDefined(const SvgFile& file, std::string value, const Variables& variables)
    {
        constexpr std::string_view opening = "url(";
        // "url(a.svg#sky)" becomes "url(#sky)" if that id is free. The search goes on from the
        // replacement, so several references in one value are all handled.
        for (auto start = value.find(opening); start != none; start = value.find(opening, start)) {
            start += opening.size();
            const auto length = value.find(')', start) - start;
            value.replace(start, length, "#" + define(find(file, value.substr(start, length)), variables));
        }
        return value;
    }

    /// Gives the id of a copy of a gradient, clip path or the like, made with the variables of what refers to it.
    std::string define(const Original& original, const Variables& variables)
    {
        auto copy = copyBorrowed(original, definitions_.root(), variables);
        if (std::string_view(copy.name()) == "clipPath")
            dissolveGroups(copy);

        const std::string id = copy.attribute("id").value();
        // The id has to go before the texts are compared, or no two copies would ever be equal.
        // Two shapes that use a gradient with the same colours then share one copy, while other
        // colours make a second. References inside the copy have already been resolved in the same
        // way.
        copy.remove_attribute("id");
        const auto [defined, isNew] = definitionIds_.emplace(textOf(copy), id);
        if (isNew)
            setAttribute(copy, "id", id);
        else
            definitions_.remove_child(copy);
        return defined->second;
    }

    /// What "#id", "file#id" or "file" names.
    Original find(const SvgFile& from, std::string_view reference)
    {
        const auto hash = reference.find('#');
        const SvgFile& file = hash == 0 ? from : open(reference.substr(0, hash));
        if (hash == none)
            return {file, file.document.document_element()};
        const auto found = file.elements.find(reference.substr(hash + 1));
        // `copyElement` adds the file and line of the element that holds the reference.
        if (found == file.elements.end())
            throw std::runtime_error(fmt::format("unknown id in \"{}\"", reference));
        return {file, found->second};
    }

    // A file is parsed once, at its first use.
    const SvgFile& open(const Path& name) { return files_.try_emplace(name, name, sources_.read(name)).first->second; }

    Sources& sources_;
    const SvgFile main_;
    const Variables& overrides_;
    // A map keeps its entries in place when it grows, so each `Original` may hold a reference to
    // one while others are opened.
    std::map<Path, SvgFile> files_;
    pugi::xml_document result_;
    pugi::xml_document definitions_;
    std::map<std::string, std::string> definitionIds_; ///< By their text, so that equal ones are shared.
    std::set<std::string> ids_;
    int depth_ = 0;
    int borrowing_ = 0; ///< How many references led to the element being copied.
};

} // namespace

pugi::xml_document expand(Sources& sources, const Path& file, std::string_view text, const Variables& overrides)
{
    return blaming({file}, [&] { return Expander(sources, file, text, overrides).run(); });
}

} // namespace sonarin::content
