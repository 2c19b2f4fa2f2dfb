#include "content/sound/BeatGrid.h"

#include <algorithm>
#include <cmath>

namespace sonarin::content {
namespace {

/// How far a downbeat may stray from its time for the sake of a steady tempo.
constexpr double leeway = 0.12;

/// The usual distance between the downbeats, halved or doubled until it is a comfortable bar.
double barSeconds(std::span<const double> downbeats)
{
    constexpr double shortest = 1.5;
    std::vector<double> bars;
    for (std::size_t i = 1; i < downbeats.size(); ++i) {
        const double gap = downbeats[i] - downbeats[i - 1];
        bars.push_back(gap / std::exp2(std::floor(std::log2(gap / shortest))));
    }
    std::ranges::sort(bars);
    return bars[bars.size() / 2];
}

/// Whole bars if a slight stretch makes them fit; otherwise the last is half a bar.
int beatsIn(double gap, double bar)
{
    const double bars = std::max(1.0, std::round(gap / bar));
    if (std::abs(gap - bars * bar) <= 2 * leeway + 0.03 * gap)
        return static_cast<int>(bars) * beatsPerBar;
    return beatsPerBar / 2 * std::max(1, static_cast<int>(std::lround(2 * gap / bar)));
}

/// Adds the beats from the start of the music, at the pace of the first verse.
void addIntroduction(std::vector<BeatGrid::Anchor>& anchors)
{
    constexpr std::size_t verse = 4;
    const BeatGrid::Anchor verseEnd = anchors[std::min(verse, anchors.size() - 1)];
    const double bar = (verseEnd.seconds - anchors[0].seconds) / verseEnd.beat * beatsPerBar;
    const int beats = beatsIn(anchors[0].seconds, bar);
    for (BeatGrid::Anchor& anchor : anchors)
        anchor.beat += beats;
    anchors.emplace(anchors.begin());
}

/// Draws each anchor towards where an even tempo between its neighbours would put it.
void steady(std::vector<BeatGrid::Anchor>& anchors)
{
    const std::vector wanted = anchors;
    for (int pass = 0; pass < 50; ++pass) {
        for (std::size_t i = 1; i + 1 < anchors.size(); ++i) {
            const auto& before = anchors[i - 1];
            const auto& after = anchors[i + 1];
            const double share = static_cast<double>(anchors[i].beat - before.beat) / (after.beat - before.beat);
            anchors[i].seconds = std::clamp(std::lerp(before.seconds, after.seconds, share), wanted[i].seconds - leeway,
                                            wanted[i].seconds + leeway);
        }
    }
}

} // namespace

BeatGrid::BeatGrid(std::vector<Anchor> anchors, const Style& style)
    : anchors_(std::move(anchors)), offBeat_(style.offBeat)
{
}

BeatGrid BeatGrid::fit(std::span<const double> downbeats, const Style& style)
{
    const double bar = barSeconds(downbeats);
    std::vector<Anchor> anchors{{0, downbeats.front()}};
    for (const double seconds : downbeats.subspan(1))
        anchors.push_back({anchors.back().beat + beatsIn(seconds - anchors.back().seconds, bar), seconds});
    if (downbeats.front() >= bar)
        addIntroduction(anchors);
    steady(anchors);
    return {std::move(anchors), style};
}

int BeatGrid::downbeatNear(double seconds) const
{
    return std::ranges::min(anchors_, {}, [&](const Anchor& anchor) { return std::abs(anchor.seconds - seconds); })
        .beat;
}

int BeatGrid::placeInBar(int beat) const
{
    return (beat - stretchOf(beat)->beat) % beatsPerBar;
}

double BeatGrid::seconds(double beat) const
{
    const double whole = std::floor(beat);
    const double quavers = 2 * (beat - whole);
    const double swung = whole + (quavers < 1 ? quavers * offBeat_ : std::lerp(offBeat_, 1.0, quavers - 1));
    const auto from = stretchOf(beat);
    const auto to = std::next(from);
    return std::lerp(from->seconds, to->seconds, (swung - from->beat) / (to->beat - from->beat));
}

std::vector<BeatGrid::Anchor>::const_iterator BeatGrid::stretchOf(double beat) const
{
    return std::prev(std::ranges::upper_bound(anchors_.begin() + 1, anchors_.end() - 1, beat, {}, &Anchor::beat));
}

} // namespace sonarin::content
