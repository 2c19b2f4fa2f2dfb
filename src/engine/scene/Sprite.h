#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace sonarin {

/// A picture, centred on its position.
class Sprite : public Node {
public:
    /// Without a frame it has no size and shows nothing.
    explicit Sprite(SpriteFrame frame = {}) { setFrame(std::move(frame)); }

    /// Null when the file is not a usable picture.
    static std::unique_ptr<Sprite> create(const std::string& file);

    const SpriteFrame& frame() const { return frame_; }
    /// Changes the picture and the size, and nothing else.
    void setFrame(SpriteFrame frame);

    /// Starts afresh with another picture: centred on its anchor, not flipped, opaque. Place, scale and rotation stay.
    void reset(SpriteFrame frame);
    /// The same with a file. When that is not a usable picture, the sprite stays as it is and the answer is false.
    bool load(const std::string& file);

    /// Mirrors the picture left to right within its own rectangle; the children stay as they are.
    void setFlipped(bool flipped) { flipped_ = flipped; }

    std::optional<Description> describe() const override;

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

    /// From the frame's coordinates to the window's.
    Transform frameToWindow(const Transform& toWindow) const;
    std::string file() const;

private:
    SpriteFrame frame_;
    bool flipped_ = false;
};

} // namespace sonarin
