#include "scenes/songs/Motions.h"

#include "engine/scene/Node.h"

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

void scrollBand(Node* first, Node* second, double seconds, Vec2 stride)
{
    scrollBand(first, second, moveBy(seconds, stride), stride);
}

void scrollBand(Node* first, Node* second, const Action& oneStride, Vec2 stride)
{
    const Action goBack = moveBy(0, stride * -2); // In no time, so it is never seen on its way.
    first->run(forever(oneStride, goBack, oneStride));
    second->run(forever(oneStride, oneStride, goBack));
}

} // namespace sonarin
