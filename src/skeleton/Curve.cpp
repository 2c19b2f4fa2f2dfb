#include "skeleton/Curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sonarin {

namespace {

/// The curved eases are stretches of a sine wave, so that two smooth keys make an exact swing.
double eased(Curve::Ease ease, double fraction)
{
    using std::numbers::pi;
    switch (ease) {
    case Curve::Ease::step:
        return 0;
    case Curve::Ease::smooth:
        return (1 - std::cos(fraction * pi)) / 2;
    case Curve::Ease::in:
        return 1 - std::cos(fraction * pi / 2);
    case Curve::Ease::out:
        return std::sin(fraction * pi / 2);
    case Curve::Ease::linear:
        break;
    }
    return fraction;
}

} // namespace

double Curve::valueAt(double progress) const
{
    const double cycles = progress * repeats - delay;
    // An animation that has played out rests on the end of its last cycle, not on the start of another.
    const double time = cycles - (progress < 1 ? std::floor(cycles) : std::ceil(cycles) - 1);

    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, eased(last.ease, (time - last.time) / (next->time - last.time)));
}

} // namespace sonarin
