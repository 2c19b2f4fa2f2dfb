#pragma once

#include "engine/actions/Action.h"

// Each gives a curve to every change in the action that it wraps.
namespace sonarin {

Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
/// Draws back before it sets off.
Action backIn(Action action);
/// Overshoots before it settles.
Action backOut(Action action);
Action bounceOut(Action action);
/// Swings about its target; `period` is one swing as a part of the whole time.
Action elasticOut(double period, Action action);
/// The progress at time fraction t is t to the power 1 / `rate`.
Action easeOut(double rate, Action action);

} // namespace sonarin
