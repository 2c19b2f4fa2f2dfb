#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sonarin {

/// A picture that waits to be drawn. Its transparent margins are cut off and the rest is held as runs of one colour,
/// which shrinks flat artwork to a tenth and unpacks many times faster than a file decodes.
class Bitmap {
public:
    /// Any thread may prepare one.
    explicit Bitmap(const Image& whole);

    /// Of the whole picture.
    Size size() const { return size_; }

    // Parts of the whole picture, in pixels from its top left corner.

    /// All but the margins. Where one was cut off, one transparent pixel of it is left.
    const Rect& kept() const { return kept_; }
    /// The rows at the bottom that are opaque from side to side.
    const Rect& solid() const { return solid_; }

    /// The pixels of `kept`, top row first.
    std::vector<Color> unpack() const;

private:
    void pack(std::span<const Color> row);

    Size size_;
    Rect kept_;
    Rect solid_;
    std::vector<Color> colors_;
    std::vector<std::uint8_t> lengths_; ///< Of the run of each colour.
};

} // namespace sonarin
