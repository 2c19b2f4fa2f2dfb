/*
 * Wraps a cairo surface as a picture that can be drawn on, read pixel by pixel and saved. Cairo
 * writes PNG itself, while JPEG goes through a GdkPixbuf without alpha.
 */
#include "content/Image.h"

#include <fmt/core.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>
#include <stdexcept>

namespace sonarin::content {

Image::Image(Size size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.width)),
                                          static_cast<int>(std::ceil(size.height))))
{
    // Cairo reports a width of 0 for a surface it could not create, so this also catches sizes
    // that it refuses.
    if (width() == 0 || height() == 0)
        throw std::runtime_error(fmt::format("a picture cannot be {}x{}", size.width, size.height));
}

std::span<const std::uint32_t> Image::pixels() const
{
    // Cairo may hold back drawing until it is flushed. Rows of this format have no padding, so one
    // span covers them all.
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(width() * height())};
}

Handle<cairo_t, cairo_destroy> Image::canvas()
{
    return Handle<cairo_t, cairo_destroy>(cairo_create(surface()));
}

void Image::paint(const Image& other, Vec2 corner)
{
    const auto context = canvas();
    cairo_set_source_surface(context.get(), other.surface(), corner.x, corner.y);
    cairo_paint(context.get());
}

void Image::save(const Path& file) const
{
    const bool saved = file.extension() == ".jpg"
                           ? saveJpeg(file)
                           : cairo_surface_write_to_png(surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!saved)
        throw std::runtime_error("cannot write " + file.string());
}

bool Image::saveJpeg(const Path& file) const
{
    auto pixel = pixels().begin();
    const Handle<GdkPixbuf, g_object_unref> rgb(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, width(), height()));
    for (int y = 0; y < height(); ++y) {
        // Rows of a pixbuf may be padded, so each starts from the row stride.
        guchar* channel = gdk_pixbuf_get_pixels(rgb.get()) + y * gdk_pixbuf_get_rowstride(rgb.get());
        for (int x = 0; x < width(); ++x, ++pixel)
            for (const int shift : {16, 8, 0})
                *channel++ = ((*pixel >> shift) & 0xff) + 0xff - (*pixel >> 24);
    }
    return gdk_pixbuf_save(rgb.get(), file.c_str(), "jpeg", nullptr, "quality", "95", nullptr);
}

} // namespace sonarin::content
