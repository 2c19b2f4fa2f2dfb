/*
 * Shapes motion by storing a curve in the steps of an action, which Playback applies to the
 * progress of each change. The curves take a time fraction from 0 to 1.
 */
#include "engine/actions/Eases.h"

#include <cmath>
#include <numbers>

namespace sonarin {
namespace {

using std::numbers::pi;

Action eased(Action action, const Action::Ease& curve)
{
    // Each change runs through the curve by itself, not the sequence as a whole. A curve set
    // earlier is replaced, so of nested eases the outermost wins.
    action.ease(curve);
    return action;
}

double drawBack(double t)
{
    constexpr double overshoot = 1.70158; // Ten per cent of the way.
    // Lowest at about t = 0.42, with -0.1, and exactly 1 at t = 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller bounces, each a parabola.
double bounce(double t)
{
    const double x = t * 2.75;
    // Neighbouring arcs meet at 1, so the motion has no jumps: at x = 2 both 0.25 + 0.75 and
    // 0.0625 + 0.9375 make 1.
    const auto arc = [x](double middle, double top) { return (x - middle) * (x - middle) + top; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5, 0.75);
    if (x < 2.5)
        return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

} // namespace

Action sineIn(Action action)
{
    return eased(std::move(action), [](double t) { return 1 - std::cos(t * pi / 2); });
}

Action sineOut(Action action)
{
    return eased(std::move(action), [](double t) { return std::sin(t * pi / 2); });
}

Action sineInOut(Action action)
{
    return eased(std::move(action), [](double t) { return (1 - std::cos(t * pi)) / 2; });
}

Action backIn(Action action)
{
    return eased(std::move(action), drawBack);
}

Action backOut(Action action)
{
    // Runs the curve backwards and upside down, which puts the peak of 1.1 near t = 0.58.
    return eased(std::move(action), [](double t) { return 1 - drawBack(1 - t); });
}

Action bounceOut(Action action)
{
    return eased(std::move(action), bounce);
}

Action elasticOut(double period, Action action)
{
    // The swing has shrunk to at most 1/1024 by t = 1; Playback's final progress of 1 removes that
    // rest. The period must not be zero.
    return eased(std::move(action),
                 [period](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period); });
}

Action easeOut(double rate, Action action)
{
    // A rate of 2 is halfway at t = 0.25. The rate must be positive.
    return eased(std::move(action), [rate](double t) { return std::pow(t, 1 / rate); });
}

} // namespace sonarin
