#pragma once

#include "content/Files.h"
#include "engine/base/Handle.h"
#include "engine/base/Size.h"

#include <cairo.h>

#include <cstdint>
#include <span>

namespace sonarin::content {

/// Pixels with premultiplied alpha, transparent at first.
class Image {
public:
    /// Rounds the size up to whole pixels.
    explicit Image(Size size);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Size size() const { return {static_cast<double>(width()), static_cast<double>(height())}; }
    cairo_surface_t* surface() const { return surface_.get(); }

    /// Row after row, as 0xAARRGGBB.
    std::span<const std::uint32_t> pixels() const;

    /// A context that draws on it.
    Handle<cairo_t, cairo_destroy> canvas();

    /// Lays another image over it, with its top left corner at `corner`.
    void paint(const Image& other, Vec2 corner);

    /// Writes a JPEG, on white, if the name ends in ".jpg", and a PNG otherwise.
    void save(const Path& file) const;

private:
    bool saveJpeg(const Path& file) const;

    Handle<cairo_surface_t, cairo_surface_destroy> surface_;
};

} // namespace sonarin::content
