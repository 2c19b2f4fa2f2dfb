/*
 * Draws a finished draw list with OpenGL ES 2, using a single shader program and a single vertex
 * buffer. The constructor sets up the program, buffer, vertex layout and blending once, and
 * drawing relies on these staying in place. Each frame uploads all vertices together, then goes
 * through the batches in order, setting scissor, stencil and texture before each draw call. A
 * current GL context is needed throughout, from construction to destruction.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace sonarin {
namespace {

// These values are the attribute locations, tied to the shader's names before linking.
enum Attribute : GLuint { position, texel, color };

// Maps design units to clip space, which runs from -1 to 1: in a view 800 wide, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5.
constexpr const char* vertexShader = R"(
    uniform vec2 view;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 at;
    varying vec4 tint;
    void main()
    {
        at = texel;
        tint = color;
        gl_Position = vec4(position / view * 2.0 - 1.0, 0.0, 1.0);
    })";

// Texture and tint are both premultiplied, so their product is too. High precision is taken where
// offered, as medium may be too coarse to address single texels of a large texture.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform highp sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main()
    {
        gl_FragColor = texture2D(picture, at) * tint;
    })";

// The compile status is not read here: a shader that failed to compile makes the link fail, which
// `linkProgram` checks.
void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on while it is attached.
}

GLuint linkProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, position, "position");
    glBindAttribLocation(program, texel, "texel");
    glBindAttribLocation(program, color, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        throw std::runtime_error("the graphics device cannot run OpenGL ES 2 shaders");
    return program;
}

// Describes a field of the buffer bound at the time of the call, so the buffer comes first. Bytes
// are normalised, which turns 255 into 1.0; floats pass unchanged.
void declare(Attribute attribute, GLint components, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): GL wants it so
}

void setRect(decltype(&glViewport) set, const Rect& pixels)
{
    set(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.width),
        static_cast<GLsizei>(pixels.height));
}

/// The stencil buffer counts the masks that cover each pixel.
void applyMask(const DrawList::Batch& batch)
{
    const bool paints = batch.role == DrawList::Role::paint;
    // Masks write to the stencil buffer and leave the colours alone.
    glColorMask(paints, paints, paints, paints);
    if (paints && batch.maskDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    if (batch.role == DrawList::Role::firstMask)
        glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    // With two masks, a pixel under both goes from 0 to 1 to 2 and passes paint of depth 2. One
    // under the second mask alone stays at 0, because that mask raises just the pixels that hold
    // 1.
    glStencilFunc(GL_EQUAL, batch.maskDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : GL_INCR);
}

// Stands in for a missing texture: multiplying by white leaves the vertex colour as it is, so
// plain shapes need no shader of their own.
Bitmap whitePixel()
{
    Image image(1, 1);
    image.at(0, 0) = Color::white;
    return Bitmap(image);
}

} // namespace

Renderer::Renderer() : program_(linkProgram()), white_(whitePixel())
{
    glUseProgram(program_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    declare(position, 2, GL_FLOAT, offsetof(DrawList::Vertex, x));
    declare(texel, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
    declare(color, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void Renderer::draw(const DrawList& list, const Rect& area)
{
    // The last batch drawn may have been a mask, which leaves colour writes off, and the scissor
    // would confine the clear. With both undone, the whole screen turns black, including the
    // borders around `area`.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    setRect(glViewport, area);
    glUniform2f(glGetUniformLocation(program_, "view"), static_cast<float>(list.view().width),
                static_cast<float>(list.view().height));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.vertices()).size_bytes()),
                 list.vertices().data(), GL_STREAM_DRAW);

    for (const DrawList::Batch& batch : list.batches()) {
        // Converts design units to pixels and rounds down, so that a pixel row covered in part
        // still gets what lies behind it. With an area 1080 high, a view of 720 and a hidden
        // height of 100.5, 150.75 becomes 150.
        const double hidden = std::floor(area.height * batch.hiddenBelow / list.view().height);
        setRect(glScissor, {area.x, area.y + hidden, area.width, area.height - hidden});
        applyMask(batch);
        (batch.texture ? *batch.texture : white_).bind();
        glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    }
    Texture::trimDevice();
}

Image Renderer::readPixels(Size screen)
{
    Image image(static_cast<int>(screen.width), static_cast<int>(screen.height));
    // GL delivers the bottom row first while an `Image` starts at the top, so the loop below swaps
    // rows from both ends inwards. With an odd height the middle row stays put.
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    return image;
}

} // namespace sonarin
