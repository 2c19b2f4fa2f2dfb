/*
 * Shows part of a sprite's picture according to a percentage: the bar narrows a copy of the frame,
 * and the ring cuts a fan of points around the centre.
 */
#include "engine/scene/Progress.h"

#include "engine/render/DrawList.h"

#include <cmath>
#include <numbers>

namespace sonarin {

std::optional<Description> Progress::describe() const
{
    return Description{.kind = "progress", .file = file(), .percent = percent_};
}

void ProgressBar::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    SpriteFrame shown = frame();
    // The transform still uses the full width, so a flipped bar uncovers from the right.
    shown.rect.width *= percent() / 100;
    list.addFrame(shown, frameToWindow(toWindow), tint);
}

void ProgressRing::draw(DrawList& list, const Transform& toWindow, Color tint)
{
    using std::numbers::pi;
    const Vec2 centre = contentSize().centre();
    if (percent() == 0 || contentRect().empty())
        return;

    // Where the hand meets the picture's edge when it has turned by an angle.
    const auto edgeAt = [&](double angle) {
        const Vec2 hand{std::sin(angle) * (turn_ == Turn::clockwise ? 1 : -1), std::cos(angle)};
        // For a 100 by 50 picture, a hand pointing right is divided by 1 / 50 and ends at (100,
        // 25).
        return centre + hand / std::max(std::abs(hand.x) / centre.x, std::abs(hand.y) / centre.y);
    };
    const double turned = 2 * pi * percent() / 100;
    const double firstCorner = std::atan2(centre.x, centre.y);

    std::vector<Vec2> fan{centre, edgeAt(0)};
    // Without the corners already passed, straight lines between edge points would cut them off.
    for (const double corner : {firstCorner, pi - firstCorner, pi + firstCorner, 2 * pi - firstCorner})
        if (corner < turned)
            fan.push_back(edgeAt(corner));
    fan.push_back(edgeAt(turned));
    list.addFan(frame(), fan, frameToWindow(toWindow), tint);
}

} // namespace sonarin
