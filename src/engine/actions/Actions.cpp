/*
 * Builds each motion as a step whose Begin runs only when Playback reaches it, so it reads the
 * node as earlier steps have left it. Begin returns a Change that keeps the starting values and is
 * then fed the progress of each frame. Moves and turns apply differences, while scale, opacity,
 * color and percent are set outright. What takes no time is a call instead, which the owner of the
 * Playback makes.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Progress.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace sonarin {
namespace {

/// Adds only what `path` has gained since the last frame, which leaves room for the node's other motions.
template <typename Path>
Action::Change follow(Path path)
{
    // The state belongs to one run, since Begin makes a new closure each time. On a path of 10
    // units, progress 0.3 and then 0.5 move the node by 3 and then 2.
    return [path, covered = Vec2{}](Node& node, double progress) mutable {
        const Vec2 reached = path(progress);
        node.move(reached - std::exchange(covered, reached));
    };
}

Action::Change slide(Vec2 offset)
{
    return follow([offset](double progress) { return offset * progress; });
}

Action::Change turn(double degrees)
{
    return [degrees, done = 0.0](Node& node, double progress) mutable {
        node.setRotation(node.rotation() + degrees * (progress - std::exchange(done, progress)));
    };
}

} // namespace

Action moveBy(double seconds, Vec2 offset)
{
    return {fromSeconds(seconds), [offset](Node&) { return slide(offset); }};
}

Action moveTo(double seconds, Vec2 position)
{
    // The offset is fixed when the step begins, so any other motion during it shifts where the
    // node ends up.
    return {fromSeconds(seconds), [position](Node& node) { return slide(position - node.position()); }};
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps)
{
    const auto arcs = [=](double progress) {
        // Each jump is a parabola over its own share of the progress. With two jumps, progress
        // 0.25 gives phase 0.5 and the full height; at progress 1 the phase is 0, so the node
        // lands exactly on the offset.
        const double phase = std::fmod(progress * jumps, 1.0);
        return offset * progress + Vec2{0, height * 4 * phase * (1 - phase)};
    };
    return {fromSeconds(seconds), [arcs](Node&) { return follow(arcs); }};
}

Action hop(double seconds, double height)
{
    return jumpBy(seconds, {}, height);
}

Action rotateBy(double seconds, double degrees)
{
    return {fromSeconds(seconds), [degrees](Node&) { return turn(degrees); }};
}

Action rotateTo(double seconds, double degrees)
{
    // The remainder lies between -180 and 180, which takes the shorter way round: from 350 to 10
    // degrees is a turn of 20, not -340.
    return {fromSeconds(seconds),
            [degrees](Node& node) { return turn(std::remainder(degrees - node.rotation(), 360)); }};
}

Action scaleTo(double seconds, double scale)
{
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(double seconds, Vec2 scale)
{
    const auto begin = [scale](Node& start) {
        return [from = start.scale(), scale](Node& node, double progress) {
            node.setScale({std::lerp(from.x, scale.x, progress), std::lerp(from.y, scale.y, progress)});
        };
    };
    return {fromSeconds(seconds), begin};
}

Action fadeTo(double seconds, int opacity)
{
    const auto begin = [opacity](Node& start) {
        return [from = start.opacity(), opacity](Node& node, double progress) {
            // Rounds to the nearest step, not down: halfway from 255 to 0 is 127.5, which becomes
            // 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, progress))));
        };
    };
    return {fromSeconds(seconds), begin};
}

Action fadeIn(double seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color)
{
    const auto begin = [color](Node& start) {
        return [from = start.color(), color](Node& node, double progress) {
            node.setColor(Color::mix(from, color, progress));
        };
    };
    return {fromSeconds(seconds), begin};
}

Action progressTo(double seconds, double percent)
{
    const auto begin = [percent](Node& start) {
        // Throws std::bad_cast as the step begins if the node is not a Progress. The change keeps
        // this reference, so it serves this node alone.
        auto& bar = dynamic_cast<Progress&>(start);
        return [&bar, from = bar.percent(), percent](Node&, double progress) {
            bar.setPercent(std::lerp(from, percent, progress));
        };
    };
    return {fromSeconds(seconds), begin};
}

Action animate(double secondsPerFrame, const std::vector<SpriteFrame>& frames)
{
    Action animation;
    for (const SpriteFrame& frame : frames) {
        animation.then(Action([frame](Node& node) { dynamic_cast<Sprite&>(node).setFrame(frame); }));
        // The delay after the last frame gives that one its full time too, also when looped: three
        // frames at 0.1 s start at 0, 0.1 and 0.2 s, and the whole lasts 0.3 s.
        animation.then(delay(secondsPerFrame));
    }
    return animation;
}

Action place(Vec2 position)
{
    return Action([position](Node& node) { node.setPosition(position); });
}

Action show()
{
    return Action([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return Action([](Node& node) { node.setVisible(false); });
}

Action toggleVisibility()
{
    return Action([](Node& node) { node.setVisible(!node.visible()); });
}

Action flip(bool flipped)
{
    return Action([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlipped(flipped); });
}

Action removeSelf()
{
    return Action([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> function)
{
    return Action([function = std::move(function)](Node&) { function(); });
}

Action delay(double seconds)
{
    return Action(fromSeconds(seconds));
}

Action repeat(int times, const Action& action)
{
    Action repeated;
    // Zero or fewer times gives an empty action of no length.
    for (int i = 0; i < times; ++i)
        repeated.then(action);
    return repeated;
}

Action forever(Action action)
{
    // The loop runs as a Playback of its own, started by a call of no length. The enclosing
    // sequence therefore does not wait for it, and an ease put around the result does not reach
    // the changes inside.
    return Action([action = std::move(action)](Node& node) { node.run(Playback(action, true)); });
}

} // namespace sonarin
