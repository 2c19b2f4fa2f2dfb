/*
 * Keeps each picture's pixels in main memory and gives the device a copy on demand. Binding
 * uploads what is not there yet and stamps the frame; trimming at the frame's end evicts by that
 * stamp. The totals, the list of uploaded textures and the frame counter are shared by all
 * textures, without locks.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace sonarin {
namespace {

/// About six full-window pictures.
constexpr std::size_t deviceBudget = 24 << 20;

std::size_t totalBytes = 0;
std::size_t uploadedBytes = 0;
std::vector<Texture*> uploaded;
std::uint64_t frame = 0;

} // namespace

Texture::Texture(Bitmap bitmap, std::string file) : bitmap_(std::move(bitmap)), file_(std::move(file))
{
    totalBytes += bytes();
}

Texture::~Texture()
{
    totalBytes -= bytes();
    if (name_ != 0)
        unload();
}

std::size_t Texture::bytes() const
{
    return static_cast<std::size_t>(kept().width * kept().height) * sizeof(Color);
}

void Texture::bind()
{
    lastFrame_ = frame;
    if (name_ == 0)
        upload();
    else
        glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::upload()
{
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // Without mipmaps the default minifying filter would leave the texture incomplete, and OpenGL
    // ES 2 needs clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(kept().width), static_cast<GLsizei>(kept().height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, bitmap_.unpack().data());
    uploaded.push_back(this);
    uploadedBytes += bytes();
}

void Texture::unload()
{
    glDeleteTextures(1, &name_);
    name_ = 0;
    std::erase(uploaded, this);
    uploadedBytes -= bytes();
}

void Texture::trimDevice()
{
    while (uploadedBytes > deviceBudget) {
        Texture* oldest = std::ranges::min(uploaded, {}, &Texture::lastFrame_);
        // When even the texture that has waited longest was drawn this frame, all were, so the
        // device may stay over budget.
        if (oldest->lastFrame_ == frame)
            break;
        oldest->unload();
    }
    ++frame;
}

std::size_t Texture::liveBytes()
{
    return totalBytes;
}

std::size_t Texture::deviceBytes()
{
    return uploadedBytes;
}

} // namespace sonarin
