#pragma once

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Transform.h"
#include "engine/render/SpriteFrame.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace sonarin {

enum class Blend { normal, additive };

/// The textured triangles of one frame, in design units, gathered without touching the graphics device.
/// What is transparent, off screen or behind something opaque that spans the window from its bottom is left out.
class DrawList {
public:
    struct Vertex {
        float x, y;
        float u, v;
        Color color; ///< Premultiplied; an alpha of 0 adds light without covering anything.
    };

    enum class Role {
        paint,
        firstMask, ///< Starts a new mask.
        innerMask, ///< Narrows the mask.
    };

    /// Triangles that one call can draw.
    struct Batch {
        Texture* texture = nullptr; ///< Null for plain colour.
        Role role = Role::paint;
        int maskDepth = 0; ///< It shows only where this many masks overlap.
        int firstVertex = 0;
        int vertexCount = 0;
        double hiddenBelow = 0; ///< Later batches cover the view up to this height.
    };

    /// An upright rectangle and where it is put.
    struct Shape {
        Rect rect;
        Transform transform;
    };

    using Warp = std::function<Vec2(Vec2)>;

    /// Starts a frame. The textures that are added must outlive the drawing of it.
    void reset(Size view);

    /// The frame, one unit to a pixel, with its lower left corner at the transform's origin.
    void addFrame(const SpriteFrame& frame, const Transform& transform, Color color, Blend blend = Blend::normal);

    /// A fan of triangles cut from a frame, its points given from the frame's lower left corner.
    void addFan(const SpriteFrame& frame, std::span<const Vec2> points, const Transform& transform, Color color);

    /// Plain colour. The corners' colours run anticlockwise from the lower left.
    void addRect(const Shape& shape, const std::array<Color, 4>& colors);
    void addRect(const Shape& shape, Color color) { addRect(shape, {color, color, color, color}); }

    /// What is added from now on shows only where all the shapes overlap; everywhere, if there are none.
    void setMasks(std::span<const Shape> masks);

    /// Frames added from now on are bent by the function, if there is one.
    void setWarp(Warp warp) { warp_ = std::move(warp); }

    Size view() const { return view_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Rect partInView(const Shape& shape) const;
    /// Spares the drawing of what an opaque shape, about to be added, will cover.
    void hideBehind(const Shape& shape);
    void addQuad(Texture* texture, Role role, const std::array<Vertex, 4>& corners);
    void addTriangles(Texture* texture, Role role, std::initializer_list<Vertex> vertices);

    Size view_;
    int maskDepth_ = 0;
    Warp warp_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace sonarin
