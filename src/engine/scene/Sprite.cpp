/*
 * Shows one frame of a texture at the size of its rectangle. Pictures set later go through
 * setFrame(), which keeps the content size in step with the frame.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace sonarin {

std::unique_ptr<Sprite> Sprite::create(const std::string& file)
{
    auto texture = textures::load(file);
    return texture ? std::make_unique<Sprite>(std::move(texture)) : nullptr;
}

void Sprite::setFrame(SpriteFrame frame)
{
    frame_ = std::move(frame);
    setContentSize({frame_.rect.width, frame_.rect.height});
}

void Sprite::reset(SpriteFrame frame)
{
    // Size, anchor, flip and opacity are set anew; scale and rotation are not touched here.
    setFrame(std::move(frame));
    setAnchor({0.5, 0.5});
    setFlipped(false);
    setOpacity(255);
}

bool Sprite::load(const std::string& file)
{
    auto texture = textures::load(file);
    // On failure the sprite keeps its old picture and settings.
    if (!texture)
        return false;
    reset(std::move(texture));
    return true;
}

std::optional<Description> Sprite::describe() const
{
    return Description{.kind = "sprite", .file = file()};
}

void Sprite::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    list.addFrame(frame_, frameToWindow(toWindow), tint);
}

Transform Sprite::frameToWindow(const Transform& toWindow) const
{
    // Mirrors within the frame: at a width of 100, x = 30 lands at 70.
    return flipped_ ? toWindow * Transform{.xAxis = {-1, 0}, .origin = {frame_.rect.width, 0}} : toWindow;
}

std::string Sprite::file() const
{
    return frame_.texture ? frame_.texture->file() : "";
}

} // namespace sonarin
