/*
 * Pairs a shared picture with a part of it, taking the whole size by default and accepting a null
 * picture.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture.h"

namespace sonarin {

SpriteFrame::SpriteFrame(std::shared_ptr<Texture> picture) : texture(std::move(picture))
{
    if (texture)
        rect = {0, 0, texture->size().width, texture->size().height};
}

SpriteFrame::SpriteFrame(std::shared_ptr<Texture> picture, const Rect& part) : texture(std::move(picture)), rect(part)
{
}

} // namespace sonarin
