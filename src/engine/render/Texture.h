#pragma once

#include "engine/render/Bitmap.h"

#include <cstddef>
#include <string>

namespace sonarin {

/// A picture that can be drawn. The graphics device gets its pixels when it is drawn, and may lose them again while it
/// is not. Main thread only.
class Texture {
public:
    explicit Texture(Bitmap bitmap, std::string file = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& file() const { return file_; }
    Size size() const { return bitmap_.size(); }
    const Rect& kept() const { return bitmap_.kept(); }
    const Rect& solid() const { return bitmap_.solid(); }

    void bind();

    /// Ends a frame. While the device holds more than its budget, it loses the textures that have waited longest,
    /// though none of this frame.
    static void trimDevice();

    /// The memory that the pixels of all textures take when unpacked, and how much of it the device holds now.
    static std::size_t liveBytes();
    static std::size_t deviceBytes();

private:
    std::size_t bytes() const;
    void upload();
    void unload();

    Bitmap bitmap_;
    std::string file_;
    unsigned name_ = 0;
    std::uint64_t lastFrame_ = 0;
};

} // namespace sonarin
