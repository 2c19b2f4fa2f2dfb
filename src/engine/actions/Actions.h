#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Eases.h"
#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/SpriteFrame.h"

#include <concepts>
#include <utility>

// The vocabulary of motion. Times are in seconds and come first; angles are in degrees, clockwise.
namespace sonarin {

// Moves, jumps and turns add to whatever else moves or turns the node meanwhile.
Action moveBy(double seconds, Vec2 offset);
Action moveTo(double seconds, Vec2 position);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps = 1);
/// One jump on the spot; a negative height dips.
Action hop(double seconds, double height);
Action rotateBy(double seconds, double degrees);
Action rotateTo(double seconds, double degrees);

// These drive a value from where they find it to exactly their target.
Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, Vec2 scale);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// For a progress node.
Action progressTo(double seconds, double percent);

/// For a sprite: shows each frame in turn.
Action animate(double secondsPerFrame, const std::vector<SpriteFrame>& frames);

// These take no time.
Action place(Vec2 position);
Action show();
Action hide();
Action toggleVisibility();
/// For a sprite: mirrors its picture left to right, or not.
Action flip(bool flipped = true);
Action removeSelf();
/// The function may stop this action, remove its node or replace the scene.
Action call(std::function<void()> function);

Action delay(double seconds);

/// One after another.
template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest)
{
    (first.then(std::move(rest)), ...);
    return first;
}

/// All at once, for as long as the longest takes.
template <std::same_as<Action>... Rest>
Action together(Action first, Rest... rest)
{
    (first.alongside(std::move(rest)), ...);
    return first;
}

/// A sequence that waits before it starts.
template <std::same_as<Action>... Actions>
Action after(double seconds, Actions... actions)
{
    return sequence(delay(seconds), std::move(actions)...);
}

Action repeat(int times, const Action& action);

/// A sequence, several times over.
template <std::same_as<Action>... Rest>
Action repeat(int times, Action first, Action second, Rest... rest)
{
    return repeat(times, sequence(std::move(first), std::move(second), std::move(rest)...));
}

/// Repeats until the node's actions are stopped. It can end a sequence, but nothing can follow it.
Action forever(Action action);

template <std::same_as<Action>... Rest>
Action forever(Action first, Action second, Rest... rest)
{
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

} // namespace sonarin
