/*
 * Draws and measures SVG with librsvg. The constructor expands the source into one self-contained
 * document, which callers may edit through `root()`. Each measurement or rendering turns that
 * document back into text and loads it anew, so edits take effect without any further call, at the
 * cost of a full parse each time.
 */
#include "content/Drawing.h"

#include "content/Expander.h"
#include "content/SourceError.h"
#include "content/Typefaces.h"
#include "content/Xml.h"

#include <librsvg/rsvg.h>

namespace sonarin::content {
namespace {

/// Calls a function of librsvg whose last argument takes its error.
auto checked(const Path& file, auto function, auto... arguments)
{
    GError* raised = nullptr;
    const auto result = function(arguments..., &raised);
    const Handle<GError, g_error_free> error(raised);
    if (!result)
        throw SourceError({file}, error ? error->message : "cannot be drawn");
    return result;
}

Handle<RsvgHandle, g_object_unref> load(const Path& file, const pugi::xml_document& document)
{
    const std::string svg = textOf(document.root());
    return Handle<RsvgHandle, g_object_unref>(
        checked(file, rsvg_handle_new_from_data, reinterpret_cast<const guint8*>(svg.data()), svg.size()));
}

} // namespace

Drawing::Drawing(Sources& sources, const Path& file, const Variables& overrides)
    : Drawing(sources, file, sources.read(file), overrides)
{
}

// `file_` must be declared before `document_`, because the expansion reads it after the move.
Drawing::Drawing(Sources& sources, Path file, std::string_view text, const Variables& overrides)
    : file_(std::move(file)), document_(expand(sources, file_, text, overrides))
{
    if (document_.select_node("//text"))
        useTypefaces(sources);
}

Size Drawing::size() const
{
    // An absent attribute reads as 0 and so ends up in the same error.
    const Size size{root().attribute("width").as_double(), root().attribute("height").as_double()};
    if (size.width <= 0 || size.height <= 0)
        throw SourceError({file_}, "the root needs a width and a height");
    return size;
}

Rect Drawing::bounds(const std::string& id) const
{
    const RsvgRectangle viewport{0, 0, size().width, size().height};
    RsvgRectangle ink{};
    checked(file_, rsvg_handle_get_geometry_for_layer, load(file_, document_).get(), ("#" + id).c_str(), &viewport,
            &ink, nullptr);
    return {ink.x, ink.y, ink.width, ink.height};
}

Image Drawing::render() const
{
    Image image(size());
    // The viewport keeps the exact size while the image is rounded up: a width of 10.5 is drawn
    // 10.5 wide on 11 pixels.
    const RsvgRectangle viewport{0, 0, size().width, size().height};
    checked(file_, rsvg_handle_render_document, load(file_, document_).get(), image.canvas().get(), &viewport);
    return image;
}

} // namespace sonarin::content
