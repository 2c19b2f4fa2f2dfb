#pragma once

#include "content/sound/Style.h"

#include <span>
#include <vector>

namespace sonarin::content {

/// The bars of a piece, and when each beat falls.
class BeatGrid {
public:
    /// A beat whose time is fixed; the beats between two of them are evenly spaced.
    struct Anchor {
        int beat = 0;
        double seconds = 0;
    };

    /// Needs two anchors or more. Each begins a bar, so the bar before it may be short.
    BeatGrid(std::vector<Anchor> anchors, const Style& style);

    /// The steadiest grid from the start of the music with a downbeat close to each of two or more rising times.
    static BeatGrid fit(std::span<const double> downbeats, const Style& style);

    /// The number of beats before the last anchor.
    int beats() const { return anchors_.back().beat; }

    /// The anchor's beat that is closest to a time.
    int downbeatNear(double seconds) const;

    /// 0 for the first beat of a bar.
    int placeInBar(int beat) const;

    double seconds(double beat) const;

private:
    /// The anchor that begins the stretch which holds `beat`.
    std::vector<Anchor>::const_iterator stretchOf(double beat) const;

    std::vector<Anchor> anchors_;
    double offBeat_;
};

} // namespace sonarin::content
