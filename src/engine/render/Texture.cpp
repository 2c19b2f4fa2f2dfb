#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

namespace sonarin {
namespace {

std::size_t totalBytes = 0;

} // namespace

Texture::Texture(Bitmap bitmap, std::string file)
    : bitmap_(std::move(bitmap)), file_(std::move(file)), bytes_(bitmap_.image.pixels().size() * sizeof(Color))
{
    totalBytes += bytes_;
}

Texture::~Texture()
{
    totalBytes -= bytes_;
    if (name_ != 0)
        glDeleteTextures(1, &name_);
}

void Texture::bind()
{
    if (name_ != 0) {
        glBindTexture(GL_TEXTURE_2D, name_);
        return;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image image = std::exchange(bitmap_.image, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
}

std::size_t Texture::liveBytes()
{
    return totalBytes;
}

} // namespace sonarin
