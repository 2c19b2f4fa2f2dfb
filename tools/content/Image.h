#pragma once

#include "content/Files.h"
#include "engine/base/Handle.h"

#include <cairo.h>

namespace sonarin::content {

/// Pixels with premultiplied alpha, transparent at first.
class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_surface_t* surface() const { return surface_.get(); }

    /// A context that draws on it.
    Handle<cairo_t, cairo_destroy> canvas();

    /// Writes a JPEG, on white, if the name ends in ".jpg", and a PNG otherwise.
    void save(const Path& file) const;

private:
    bool saveJpeg(const Path& file) const;

    Handle<cairo_surface_t, cairo_surface_destroy> surface_;
};

} // namespace sonarin::content
