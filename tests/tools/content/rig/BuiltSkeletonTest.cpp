/*
 * The tests write a drawing with marked bones and a rig of motions, build a skeleton from the two,
 * and pose its first animation at some share of its length. They then compare where the middle of
 * each piece lands, or which colour the page holds there, in drawing order. Places are in the
 * pose's units with y upwards, so the arm at rest is at "40 20" unless the rig scales it.
 */
#include "content/rig/BuiltSkeleton.h"

#include "skeleton/Pose.h"
#include "tools/content/ContentFolder.h"

#include <cmath>

namespace sonarin::content {
namespace {

using testing::ElementsAre;

/// A red square whose centre is 40 units to the right of its joint, which is 20 above the origin.
constexpr auto arm = R"(<g data-bone="arm" data-pivot="0 -20"><path d="M35-25h10v10h-10z" fill="red"/></g>)";

class BuiltSkeletonTest : public ContentFolder {
protected:
    // Only the drawing is named to buildSkeleton; the rig is the file of the same name beside it.
    BuiltSkeleton build(std::string_view elements, std::string_view rig)
    {
        draw("a.svg", elements);
        write("a.rig", rig);
        Sources sources(root);
        return buildSkeleton(sources, "a.svg");
    }

    static std::vector<Pose::Piece> piecesAt(const BuiltSkeleton& skeleton, double progress)
    {
        Pose pose(skeleton.data);
        pose.add(skeleton.data.animations.at(0), progress);
        return pose.pieces();
    }

    /// Where the middle of each piece is, to the nearest unit.
    static std::vector<std::string> centresAt(const BuiltSkeleton& skeleton, double progress)
    {
        std::vector<std::string> centres;
        for (const auto& [region, transform, colour] : piecesAt(skeleton, progress)) {
            const Vec2 centre = transform({region.pixels.width / 2, region.pixels.height / 2});
            // Whole numbers keep the small errors of turning and scaling out of the comparison.
            centres.push_back(fmt::format("{} {}", std::lround(centre.x), std::lround(centre.y)));
        }
        return centres;
    }

    /// The colour in the middle of each piece.
    static std::vector<std::uint32_t> coloursAt(const BuiltSkeleton& skeleton, double progress)
    {
        std::vector<std::uint32_t> colours;
        for (const Pose::Piece& piece : piecesAt(skeleton, progress)) {
            const auto [x, y, width, height] = piece.region.pixels;
            // The row is rounded down before it is multiplied: row 10.5 of a page 100 wide would
            // otherwise give 1050, half a page to the right of the pixel meant.
            const auto index = std::floor(y + height / 2) * skeleton.page.width() + x + width / 2;
            // Without alpha, the colour is the small number that the drawing gave as fill or
            // stroke.
            colours.push_back(skeleton.page.pixels()[static_cast<std::size_t>(index)] & 0xffffff);
        }
        return colours;
    }
};

TEST_F(BuiltSkeletonTest, FiguresMoveInTheirOwnSizeAndHand)
{
    // At rest, figure a has its arm at (100 + 40) * 2 = 280, and the mirrored, doubled b at (-100
    // - 80) * 2 = -360. Halfway, the root's 5 units move a by 10 to the right but b by 20 to the
    // left, since a motion works in the figure's own measure.
    const BuiltSkeleton skeleton = build(
        fmt::format(R"x(<g data-figure="a" transform="translate(100)">{0}</g>
                        <g data-figure="b" transform="translate(-100 0) scale(-2 2)">{0}</g>
                        <g data-figure="c" transform="rotate(90, 0, -20)">{0}</g>)x",
                    arm),
        "scale 2\nmotion lift 1\n  arm turn 0.5:-90\n  root x 0.5:5\nanimation A = a,b:lift\n  c.arm turn 0.5:90");

    EXPECT_THAT(centresAt(skeleton, 0), ElementsAre("280 40", "-360 80", "0 -40"));
    EXPECT_THAT(centresAt(skeleton, 0.5), ElementsAre("210 120", "-220 240", "-80 40"));
    // The square of 10 units is doubled by its figure and again by the rig, which makes 40, with
    // one pixel more on either side.
    EXPECT_EQ(piecesAt(skeleton, 0)[1].region.pixels.width, 42) << "rendered at its size on screen, with a rim";
}

TEST_F(BuiltSkeletonTest, MotionsAreVariedAndAddUp)
{
    write("rigs/base.rig", "motion bob 1 # up first\n  arm y swing 10\nmotion slide 4\n  arm x linear 0.5:40 linear");
    // At rest the centre is "40 20". With slide + bob~2 the animation lasts 4 s, so 1/8 is 0.5 s:
    // slide has done a quarter of its 40, giving 50, and bob, slowed to 2 s, is at its top, giving
    // 30. A length of 2.2 s still holds two whole bobs, so 1/8 is again a top. In the spin, a
    // quarter turn points the doubled arm of 80 straight down, to 20 - 80 = -60.
    const struct {
        const char* animation;
        double progress;
        const char* centre;
    } cases[] = {
        {"= bob", 0.25, "40 30"},
        {"= bob*-0.5", 0.25, "40 15"},
        {"= bob@0.25", 0.5, "40 30"},
        {"= base.slide + bob", 1 / 16.0, "45 30"},
        {"= slide + bob~2", 1 / 8.0, "50 30"},
        {"2.2 = bob", 1 / 8.0, "40 30"},
        {"1\n  arm y swing 0 8 x2 @0.5", 3 / 8.0, "40 28"},
        {"1\n  arm turn spin 360\n  arm scale 2", 0.25, "0 -60"},
        {"1 once\n  arm x 1:60", 1, "100 20"},
    };
    for (const auto& [animation, progress, centre] : cases)
        EXPECT_THAT(centresAt(build(arm, fmt::format("use base\nanimation A {}", animation)), progress),
                    ElementsAre(centre))
            << animation;
}

TEST_F(BuiltSkeletonTest, DressingAndSlotsTakeTheirPlacesInTheDrawingOrder)
{
    // The fills number the pieces in the order expected at the start. The hat is not displayed, so
    // it gives no piece although the rig turns it.
    const BuiltSkeleton skeleton = build(R"(
        <circle data-on="head" r="9" fill="#000001"/>
        <g data-bone="body"><circle r="8" fill="#000003"/><g/>
          <g data-bone="head"><g data-slot="eyes">
            <circle data-picture="shut" display="none" r="4" fill="#000006"/>
            <path data-picture="open" d="M-500 900q5 1 10 0" stroke="#000005" stroke-width="3"/>
          </g></g>
        </g>
        <circle data-over="body" r="6" fill="#000004"/><circle data-under="body" r="7" fill="#000002"/>
        <g display="none"><circle data-bone="hat" r="5"/></g>)",
                                         "animation A 1\n  eyes show 0:open 0.2:shut 0.4:none\n"
                                         "  head alpha 0:1 step 0.6:0\n  hat turn 5");

    EXPECT_THAT(coloursAt(skeleton, 0), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(coloursAt(skeleton, 0.3), ElementsAre(1, 2, 3, 4, 6));
    // From 0.4 the slot shows no picture, so the eyes leave the list altogether.
    EXPECT_THAT(coloursAt(skeleton, 0.5), ElementsAre(1, 2, 3, 4));
    // The step holds the head's alpha at 1 until 0.6. Then piece 1 goes too, because it hangs on
    // the head, though it is drawn behind the body.
    EXPECT_THAT(coloursAt(skeleton, 0.6), ElementsAre(2, 3, 4));
}

TEST_F(BuiltSkeletonTest, AFaultNamesItsSource)
{
    write("rigs/legs.rig", "motion kick 1\n  leg turn 5");
    // An animation that repeats must end as it began, so a turn from 0 to 90 is a fault, and so is
    // a loop made of a motion meant to run once. A fault in a shared rig names the drawing as well
    // as the line in that rig.
    const struct {
        const char* elements;
        const char* rig;
        const char* message;
    } cases[] = {
        {arm, "animation A 1\n\n  leg turn 5", "a.rig:3: the drawing has no bone \"leg\""},
        {arm, "animation A 1\n  arm show open", "a.rig:2: the drawing has no slot"},
        {R"(<g data-slot="eyes"/>)", "animation A 1\n  eyes show open", "has no picture \"open\""},
        {arm, "animation A 1\n  arm turn 0:0 1:90", "would jump: a.rig:2"},
        {arm, "motion m 1 once\n  arm x 1:9\nanimation A = m", "a.rig:3: the loop would jump"},
        {arm, "animation A 1\n  arm turn 0.5:1 0.2:2", "a.rig:2: the times of keys must rise"},
        {arm, "animation A 1\n  arm turn swing much", "\"much\" is not a number"},
        {arm, "animation A = dance", "a.rig:1: unknown motion"},
        {arm, "use nobody", "a.rig:1: rigs/nobody.rig: no such file"},
        {arm, "use legs\nanimation A = kick", "a.svg: rigs/legs.rig:2: the drawing has no bone"},
        {arm, "animation A 1\nanimation A 2", "\"A\" twice"},
        {R"(<g data-bone="a"/><g data-bone="a"/>)", "", "a.svg: a second bone"},
        {R"(<g data-bone="a" data-on="b"><g data-bone="b"/></g>)", "", "closes a circle"},
        {R"(<circle data-over="head" r="5"/>)", "", "unknown bone \"head\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { build(fault.elements, fault.rig); }, failsWith(fault.message));
}

} // namespace
} // namespace sonarin::content
