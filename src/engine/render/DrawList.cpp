/*
 * Collects a frame's triangles on the CPU, as one vertex list and a list of batches that refer to
 * ranges of it. Each add call drops what cannot be seen, lets an opaque shape hide earlier
 * batches, and then appends its triangles, joining the last batch where the drawing state agrees.
 * Order matters: later triangles paint over earlier ones, and the current masks and warp apply to
 * what is added after they are set. A reset clears all of this for the next frame.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

namespace sonarin {
namespace {

using Vertex = DrawList::Vertex;

/// A bent frame is cut into this many strips each way.
constexpr int warpStrips = 16;

Vertex makeVertex(Vec2 position, Vec2 texel, Color color)
{
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(texel.x),
            static_cast<float>(texel.y), color};
}

/// Where a point, given from the frame's lower left corner, lies in the part of the texture that was kept.
Vec2 texelOf(const SpriteFrame& frame, Vec2 point)
{
    // Image rows run downwards and points upwards, hence the flip. With a frame of 100 by 50 at
    // the picture's origin and a kept part at (10, 5) of 80 by 40, point (10, 5) maps to (0, 1),
    // the lower left of the texture. Callers must rule out an empty kept part, which would divide
    // by zero.
    const Rect& kept = frame.texture->kept();
    return {(frame.rect.x + point.x - kept.x) / kept.width, (frame.rect.maxY() - point.y - kept.y) / kept.height};
}

/// What the frame has of a part of its picture, given from the frame's lower left corner.
Rect partOf(const SpriteFrame& frame, const Rect& pixels)
{
    const Rect shared = frame.rect.intersection(pixels);
    return {shared.x - frame.rect.x, frame.rect.maxY() - shared.maxY(), shared.width, shared.height};
}

// Anticlockwise from the lower left, the order that `addQuad` and the corner colours of `addRect`
// count on.
std::array<Vec2, 4> cornersOf(const Rect& rect)
{
    return {{{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}};
}

std::array<Vertex, 4> plainQuad(const DrawList::Shape& shape, const std::array<Color, 4>& colors)
{
    const auto corners = cornersOf(shape.rect);
    std::array<Vertex, 4> quad{};
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = makeVertex(shape.transform(corners[i]), {}, colors[i].premultiplied());
    return quad;
}

} // namespace

void DrawList::reset(Size view)
{
    view_ = view;
    maskDepth_ = 0;
    warp_ = nullptr;
    vertices_.clear();
    batches_.clear();
}

void DrawList::addFrame(const SpriteFrame& frame, const Transform& transform, Color color, Blend blend)
{
    if (!frame.texture || color.a == 0)
        return;
    // With a warp the view test is skipped, because bending may bring an area that lies outside
    // into view.
    const Rect area = partOf(frame, frame.texture->kept());
    if (area.empty() || (!warp_ && partInView({area, transform}).empty()))
        return;
    // This must come before the frame's own quads are added, or they would be hidden along with
    // the rest.
    if (color.a == 255 && blend == Blend::normal)
        hideBehind({partOf(frame, frame.texture->solid()), transform});

    // The renderer adds the source colour to the background times one minus the source alpha. An
    // alpha of 0 therefore keeps the whole background and adds light to it.
    Color shade = color.premultiplied();
    if (blend == Blend::additive)
        shade.a = 0;
    const auto vertexAt = [&](Vec2 point) {
        return makeVertex(warp_ ? warp_(transform(point)) : transform(point), texelOf(frame, point), shade);
    };
    // The warp moves vertices alone and triangles stay flat between them, so a bent frame needs
    // inner vertices: 16 by 16 cells, or 1536 vertices.
    const int strips = warp_ ? warpStrips : 1;
    const Size cell{area.width / strips, area.height / strips};
    for (int row = 0; row < strips; ++row) {
        for (int column = 0; column < strips; ++column) {
            const auto [a, b, c, d] =
                cornersOf({area.x + column * cell.width, area.y + row * cell.height, cell.width, cell.height});
            addQuad(frame.texture.get(), Role::paint, {vertexAt(a), vertexAt(b), vertexAt(c), vertexAt(d)});
        }
    }
}

void DrawList::addFan(const SpriteFrame& frame, std::span<const Vec2> points, const Transform& transform, Color color)
{
    if (!frame.texture || frame.texture->kept().empty() || color.a == 0)
        return;
    const auto vertexAt = [&](std::size_t i) {
        return makeVertex(transform(points[i]), texelOf(frame, points[i]), color.premultiplied());
    };
    // Five points make three triangles: 0 1 2, 0 2 3 and 0 3 4. Fewer than three points draw
    // nothing.
    for (std::size_t i = 2; i < points.size(); ++i)
        addTriangles(frame.texture.get(), Role::paint, {vertexAt(0), vertexAt(i - 1), vertexAt(i)});
}

void DrawList::addRect(const Shape& shape, const std::array<Color, 4>& colors)
{
    // If even the faintest corner is opaque, so is every blend of the corners, and the rectangle
    // can hide what is behind it.
    const auto [faintest, strongest] = std::ranges::minmax(colors, {}, &Color::a);
    if (strongest.a == 0 || partInView(shape).empty())
        return;
    if (faintest.a == 255)
        hideBehind(shape);
    addQuad(nullptr, Role::paint, plainQuad(shape, colors));
}

void DrawList::setMasks(std::span<const Shape> masks)
{
    maskDepth_ = 0;
    for (const Shape& mask : masks) {
        // The batch records how many masks came before it, so three masks get depths 0, 1 and 2,
        // and later paint gets 3. A mask outside the view is added as well, since paint inside it
        // must then show nowhere.
        addQuad(nullptr, maskDepth_ == 0 ? Role::firstMask : Role::innerMask, plainQuad(mask, {}));
        ++maskDepth_;
    }
}

Rect DrawList::partInView(const Shape& shape) const
{
    return shape.transform.bounds(shape.rect).intersection({0, 0, view_.width, view_.height});
}

void DrawList::hideBehind(const Shape& shape)
{
    // Without rotation or shear, the bounds used below are the shape itself and not a larger box
    // around it.
    const bool upright = shape.transform.xAxis.y == 0 && shape.transform.yAxis.x == 0;
    if (shape.rect.empty() || !upright || maskDepth_ > 0 || warp_)
        return;
    constexpr double slack = 0.01; // Less than any pixel, more than rounding.
    const Rect seen = partInView(shape);
    if (seen.width < view_.width - slack || seen.y > slack)
        return;

    // The whole view is covered, so nothing added earlier can show.
    if (seen.height > view_.height - slack) {
        vertices_.clear();
        batches_.clear();
    }
    // An earlier shape may already hide more, so the height never shrinks.
    for (Batch& batch : batches_)
        batch.hiddenBelow = std::max(batch.hiddenBelow, seen.maxY());
}

void DrawList::addQuad(Texture* texture, Role role, const std::array<Vertex, 4>& corners)
{
    const auto& [a, b, c, d] = corners;
    addTriangles(texture, role, {a, b, c, a, c, d});
}

void DrawList::addTriangles(Texture* texture, Role role, std::initializer_list<Vertex> vertices)
{
    // A batch that is partly hidden takes no more triangles, because the new ones lie in front of
    // what hid it. Masks stay apart since each needs its own stencil test.
    const bool joinsLast = role == Role::paint && !batches_.empty() && batches_.back().role == Role::paint &&
                           batches_.back().texture == texture && batches_.back().maskDepth == maskDepth_ &&
                           batches_.back().hiddenBelow == 0;
    if (!joinsLast)
        batches_.push_back({texture, role, maskDepth_, static_cast<int>(vertices_.size())});
    batches_.back().vertexCount += static_cast<int>(vertices.size());
    vertices_.insert(vertices_.end(), vertices);
}

} // namespace sonarin
