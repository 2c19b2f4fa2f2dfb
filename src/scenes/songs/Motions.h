#pragma once

#include "engine/actions/Actions.h"

// The motions that several songs share.
namespace sonarin {

/// Fades in, does something meanwhile, and fades out again in the same time.
Action showDuring(double fade, Action meanwhile);

/// Fades in, holds and fades out.
Action showFor(double fade, double hold);

/// `showDuring` for a node that is made for one showing, and removes itself after it.
Action showOnce(double fade, Action meanwhile);

// Each of these goes one way in `seconds` and back in as many.

Action thereAndBack(double seconds, Vec2 offset);
Action rock(double seconds, double degrees);
/// Scales to `peak` and then to `base`.
Action pulse(double seconds, double peak, double base = 1);

/// Moves two copies of a picture without end, by `stride` every `seconds`. The second stands one stride behind the
/// first, and a copy that has left the window goes back behind the other.
void scrollBand(Node* first, Node* second, double seconds, Vec2 stride);

/// The same, with the motion that carries a copy one stride.
void scrollBand(Node* first, Node* second, const Action& oneStride, Vec2 stride);

} // namespace sonarin
