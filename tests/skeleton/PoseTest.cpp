/*
 * Checks the arithmetic of curves and poses without a scene. Curves are asked for values directly;
 * poses are built from the sample skeleton with one animation added, and the resulting pieces are
 * compared with places worked out by hand.
 */
#include "skeleton/Pose.h"

#include "skeleton/SampleSkeleton.h"

#include <gtest/gtest.h>

namespace sonarin {
namespace {

void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

std::vector<Pose::Piece> piecesAt(std::string_view animation, double progress)
{
    const auto data = SkeletonData::parse(sampleSkeleton, Atlas::parse(sampleAtlas));
    Pose pose(data);
    pose.add(*data.findAnimation(animation), progress);
    return pose.pieces();
}

TEST(Curve, EasesBetweenKeysAndHoldsOutsideThem)
{
    using enum Curve::Ease;
    // At 0.4 a third of the way is done: smooth gives 10 + 30 * (1 - cos 60°) / 2 = 17.5, and out
    // gives 10 + 30 * sin 30° = 25.
    for (const auto& [ease, expected] :
         {std::pair{linear, 20.0}, {step, 10}, {smooth, 17.5}, {in, 14.019}, {out, 25}}) {
        const Curve curve{.keys = {{0.2, 10, ease}, {0.8, 40}}};
        EXPECT_NEAR(curve.valueAt(0.4), expected, 1e-3);
        EXPECT_EQ(curve.valueAt(0.1), 10);
        EXPECT_EQ(curve.valueAt(0.8), 40);
    }
}

TEST(Curve, RepeatsIsDelayedAndEndsOnItsLastKey)
{
    Curve curve{.keys = {{0, 0}, {1, 100}}, .repeats = 2};
    EXPECT_DOUBLE_EQ(curve.valueAt(0.625), 25);
    EXPECT_DOUBLE_EQ(curve.valueAt(1), 100);
    curve.delay = 0.25;
    // The delay counts in rounds: 0 * 2 - 0.25 wraps to 0.75.
    EXPECT_DOUBLE_EQ(curve.valueAt(0), 75);
    EXPECT_DOUBLE_EQ(curve.valueAt(1), 75);
}

TEST(Pose, ABoneTurnsAndScalesAllItCarries)
{
    // The arm is twice as long and points down; the hand, 2 by 2, is three times as tall.
    const Transform hand = piecesAt("swing", 0.5).at(0).transform;
    expectNear(hand({1, 1}), {0, -150});
    // One unit right and up of the middle becomes (2, 3) by the scales, then (3, -2) by the
    // clockwise quarter turn.
    expectNear(hand({2, 2}), {3, -152});
}

TEST(Pose, ASlotChangesItsPictureAndColour)
{
    const Pose::Piece hand = piecesAt("greet", 0.5).at(0);
    EXPECT_EQ(hand.region.pixels, (Rect{4, 2, 12, 6}));
    EXPECT_EQ(hand.colour, (Color{200, 255, 255, 153}));
    // The point lies 6 right of the picture's middle; the turn makes that 6 down, from (106, 50).
    expectNear(hand.transform({12, 3}), {106, 44});
    EXPECT_TRUE(piecesAt("greet", 0.75).empty());
}

} // namespace
} // namespace sonarin
