#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace sonarin {

/// A rectangle with round corners that needs no picture file. Its children fade with it.
class Card : public Node {
public:
    // The colours of all that is shown above the scenes.
    static constexpr Color paper{255, 246, 223};
    static constexpr Color ink{74, 50, 71};
    static constexpr Color accent{242, 84, 79};

    Card(Size size, Color color, double radius = 24);

protected:
    void draw(DrawList& list, const Transform& toWindow, Color tint) override;

private:
    Color fill_;
    double radius_;
    std::shared_ptr<Texture> disc_;
};

} // namespace sonarin
