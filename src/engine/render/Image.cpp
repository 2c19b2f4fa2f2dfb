#include "engine/render/Image.h"

#include "engine/base/Handle.h"

#include <SDL_image.h>

#include <algorithm>
#include <mutex>

namespace sonarin {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Zero where the bytes end too soon.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    if (at + count <= bytes.size())
        for (const unsigned char byte : bytes.substr(at, count))
            value = value << 8 | byte;
    return value;
}

/// The longer side that the header claims, so that an absurd picture is refused before memory is set aside for it.
std::optional<std::uint32_t> claimedSide(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (!bytes.starts_with("\xff\xd8"))
        return std::nullopt;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) // The frame header of a baseline, extended or progressive JPEG.
            return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    return std::nullopt;
}

/// The codecs count their users without a lock, so they are started once, before any thread decodes.
void startCodecs()
{
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG | IMG_INIT_JPG);
}

/// A surface on the image's own pixels.
Surface viewOf(const Image& image)
{
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                                      image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32));
}

} // namespace

Image::Image(int width, int height) : width_(width), height_(height), pixels_(width * height, Color{0, 0, 0, 0}) {}

std::optional<Image> Image::decode(std::string_view bytes)
{
    const auto side = claimedSide(bytes);
    if (!side || *side > maxSide)
        return std::nullopt;
    startCodecs();
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    return surface ? fromSurface(*surface) : std::nullopt;
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface)
{
    if (surface.w > maxSide || surface.h > maxSide)
        return std::nullopt;
    Image image(surface.w, surface.h);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, nullptr, viewOf(image).get(), nullptr) != 0)
        return std::nullopt;
    for (Color& pixel : image.pixels_)
        if (pixel.a != 255)
            pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : pixel.premultiplied();
    return image;
}

bool Image::savePng(const std::string& path) const
{
    startCodecs();
    const Surface surface = viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace sonarin
