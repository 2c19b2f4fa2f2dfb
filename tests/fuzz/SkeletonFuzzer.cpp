/*
 * Plays whatever the atlas and skeleton parsers accept from arbitrary bytes, each animation with
 * and without looping and again after a queued change. A FormatError ends a run quietly; a failed
 * assert does not.
 */
#include "fuzz/Fuzzer.h"
#include "skeleton/Field.h"
#include "skeleton/Pose.h"
#include "skeleton/Track.h"

#include <cassert>

namespace sonarin::test {
namespace {

// The track comes by value, so the caller's own stays unplayed and can still be queued on
// afterwards.
void play(Track track, const SkeletonData& data, const Atlas& atlas)
{
    // The steps add up on one track: 0, then about 0.017, 0.517, 7.517 and 4007.517 seconds.
    for (const double step : {0.0, 1.0 / 60, 0.5, 7.0, 4000.0}) {
        track.advance(fromSeconds(step));
        assert(track.progress() >= 0 && track.progress() <= 1);
        Pose pose(data);
        pose.add(track.animation(), track.progress());
        for (const Pose::Piece& piece : pose.pieces()) {
            const Size page = atlas.pages.at(piece.region.page).size;
            assert(piece.region.pixels.maxX() <= page.width && piece.region.pixels.maxY() <= page.height);
        }
    }
}

} // namespace

/// The first line of the input is the atlas, and the rest is the skeleton.
void fuzz(std::string_view input)
try {
    const std::string_view firstLine = input.substr(0, input.find('\n'));
    const Atlas atlas = Atlas::parse(firstLine);
    // The rest still begins with the line break. Without one, firstLine is the whole input and the
    // rest is empty.
    const SkeletonData data = SkeletonData::parse(input.substr(firstLine.size()), atlas);
    for (const SkeletonData::Animation& animation : data.animations) {
        for (const bool loop : {false, true}) {
            Track track(animation, loop);
            play(track, data, atlas);
            track.queue(data.animations.front(), !loop, fromSeconds(0.25));
            play(track, data, atlas);
        }
    }
} catch (const FormatError&) {
    // Refusing is the right answer to most inputs.
}

} // namespace sonarin::test
