#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace sonarin::content {

inline constexpr double forbidden = std::numeric_limits<double>::infinity();

/// Picks one of `choices` for each of `stages` so that the sum of `cost(stage, choice)` and, from the second stage on,
/// `moveCost(stage, choiceBefore, choice)` is least.
std::vector<int> cheapestPath(int stages, int choices, const auto& cost, const auto& moveCost)
{
    std::vector cameFrom(stages, std::vector<int>(choices));
    std::vector<double> totals(choices);
    for (int stage = 0; stage < stages; ++stage) {
        const std::vector before = totals;
        for (int choice = 0; choice < choices; ++choice) {
            double best = stage == 0 ? 0 : forbidden;
            for (int from = 0; stage > 0 && from < choices; ++from) {
                if (const double total = before[from] + moveCost(stage, from, choice); total < best) {
                    best = total;
                    cameFrom[stage][choice] = from;
                }
            }
            totals[choice] = best + cost(stage, choice);
        }
    }

    std::vector<int> path(stages);
    auto choice = static_cast<int>(std::ranges::min_element(totals) - totals.begin());
    for (int stage = stages - 1; stage >= 0; --stage) {
        path[stage] = choice;
        choice = cameFrom[stage][choice];
    }
    return path;
}

} // namespace sonarin::content
