#pragma once

#include "content/Image.h"
#include "content/SourceError.h"
#include "content/Sources.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace sonarin::content {

/// A content folder that holds a small palette and what the test writes into it.
class ContentFolder : public testing::Test {
protected:
    ContentFolder() { write("common/palette.css", "/* a: b; */ :root { --red: #ff0000; --green: #00ff00; }"); }

    void write(const Path& file, std::string_view text) const { writeFile(root / file, text); }

    /// Writes a drawing of 40x10 pixels.
    void draw(const Path& file, std::string_view elements, std::string_view style = "") const
    {
        write(file, fmt::format(R"(<svg width="40" height="10" style="{}">{}</svg>)", style, elements));
    }

    test::TempDir temp;
    const Path root = temp / "content";
};

inline Image loadPng(const Path& file)
{
    const Handle<cairo_surface_t, cairo_surface_destroy> png(cairo_image_surface_create_from_png(file.c_str()));
    Image image({1.0 * cairo_image_surface_get_width(png.get()), 1.0 * cairo_image_surface_get_height(png.get())});
    const auto canvas = image.canvas();
    cairo_set_source_surface(canvas.get(), png.get(), 0, 0);
    cairo_paint(canvas.get());
    return image;
}

/// Matches a function that throws a `SourceError` with this text in it.
inline auto failsWith(const std::string& text)
{
    return testing::ThrowsMessage<SourceError>(testing::HasSubstr(text));
}

} // namespace sonarin::content
