/*
 * Builds the motions that songs share by nesting the engine's basic actions; most functions return
 * an Action and run nothing. standAt and scrollBand act on nodes directly, and scrollBand expects
 * its two copies to be placed already.
 */
#include "scenes/songs/Motions.h"

#include "services/GlobalVar.h"

namespace sonarin {

Action showDuring(double fade, Action meanwhile)
{
    return sequence(fadeIn(fade), std::move(meanwhile), fadeOut(fade));
}

Action showFor(double fade, double hold)
{
    return showDuring(fade, delay(hold));
}

Action showOnce(double fade, Action meanwhile)
{
    return sequence(showDuring(fade, std::move(meanwhile)), removeSelf());
}

Action thereAndBack(double seconds, Vec2 offset)
{
    return sequence(moveBy(seconds, offset), moveBy(seconds, -offset));
}

Action rock(double seconds, double degrees)
{
    return sequence(rotateBy(seconds, degrees), rotateBy(seconds, -degrees));
}

Action pulse(double seconds, double peak, double base)
{
    return sequence(scaleTo(seconds, peak), scaleTo(seconds, base));
}

Action zoomTo(double seconds, double scale, Vec2 shift)
{
    return together(scaleTo(seconds, scale), moveBy(seconds, shift));
}

Action moveFor(double seconds, Vec2 offset, double hold)
{
    return sequence(moveBy(seconds, offset), delay(hold), moveBy(seconds, -offset));
}

Action zoomFor(double seconds, double scale, double hold)
{
    // The way back ends at scale 1, whatever scale the node had before.
    return sequence(scaleTo(seconds, scale), delay(hold), scaleTo(seconds, 1));
}

Action zoomFor(double seconds, double scale, Vec2 shift, double hold)
{
    // Both parts last twice `seconds` plus `hold`, so zoom and shift turn back together.
    return together(zoomFor(seconds, scale, hold), moveFor(seconds, shift, hold));
}

Action drift(double distance, double seconds, double secondsNextTime)
{
    const Vec2 offset{distance, 0};
    return forever(sineInOut(thereAndBack(seconds, offset)), sineInOut(thereAndBack(secondsNextTime, offset)));
}

void standAt(Node* node, Vec2 position, double scale)
{
    node->setPosition(GlobalVar::at(position));
    node->setScale(scale);
}

void scrollBand(Node* first, Node* second, double seconds, Vec2 stride)
{
    scrollBand(first, second, moveBy(seconds, stride), stride);
}

void scrollBand(Node* first, Node* second, const Action& oneStride, Vec2 stride)
{
    // Taking the first copy to be at 0 and the second at -1 stride, the first goes to 1, jumps to
    // -1 and returns to 0, while the second goes to 0, then 1, and jumps to -1. Both are back
    // where they began after two strides, so the loop never wanders.
    const Action goBack = sequence(hide(), moveBy(0, stride * -2), show());
    first->run(forever(oneStride, goBack, oneStride));
    second->run(forever(oneStride, oneStride, goBack));
}

} // namespace sonarin
