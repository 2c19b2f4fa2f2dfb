#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace sonarin::test {

inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};

/// A picture whose left and right halves each have one opaque colour.
inline Image halves(int width, int height, Color left, Color right)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = x < width / 2 ? left : right;
    return image;
}

inline SpriteFrame frameOf(const Image& image)
{
    return std::make_shared<Texture>(Bitmap(image));
}

/// Adds a square of one colour, 100 units across.
inline Sprite* addSquare(Node& parent, Color color, Vec2 position, int z = 0)
{
    Sprite* square = parent.addChild(std::make_unique<Sprite>(frameOf(halves(100, 100, color, color))), z);
    square->setPosition(position);
    return square;
}

} // namespace sonarin::test
