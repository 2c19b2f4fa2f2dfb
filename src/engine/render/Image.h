#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace sonarin {

/// Pixels in memory, top row first, their colours already multiplied by their alpha.
class Image {
public:
    /// No picture may be wider or higher than this.
    static constexpr int maxSide = 4096;

    Image() = default;
    Image(int width, int height);

    /// None when the bytes are not a sound PNG or JPEG picture of an allowed size. Any thread may decode.
    static std::optional<Image> decode(std::string_view bytes);
    static std::optional<Image> fromSurface(SDL_Surface& surface);

    bool savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }
    std::span<const Color> row(int y) const { return std::span(pixels_).subspan(y * width_, width_); }
    const std::vector<Color>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace sonarin
