#pragma once

#include "engine/base/Rect.h"

#include <memory>

namespace sonarin {

class Texture;

/// A rectangle of a picture. Without a texture it is empty.
struct SpriteFrame {
    SpriteFrame() = default;
    /// The whole picture.
    SpriteFrame(std::shared_ptr<Texture> picture);
    SpriteFrame(std::shared_ptr<Texture> picture, const Rect& part);

    std::shared_ptr<Texture> texture;
    Rect rect; ///< In pixels from the picture's top left corner.
};

} // namespace sonarin
