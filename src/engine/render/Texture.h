#pragma once

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <string>

namespace sonarin {

/// A picture that can be drawn. Its pixels move to the graphics device when it is first drawn. Main thread only.
class Texture {
public:
    explicit Texture(Bitmap bitmap, std::string file = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& file() const { return file_; }
    Size size() const { return bitmap_.size; }
    /// The part that is not transparent margin, in pixels from the top left corner.
    const Rect& kept() const { return bitmap_.kept; }
    bool opaque() const { return bitmap_.opaque; }

    void bind();

    /// The memory that all textures take.
    static std::size_t liveBytes();

private:
    Bitmap bitmap_;
    std::string file_;
    std::size_t bytes_;
    unsigned name_ = 0;
};

} // namespace sonarin
