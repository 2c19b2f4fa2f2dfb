#include "support/SongTest.h"

#include <fmt/core.h>

namespace sonarin::test {
namespace {

class SceneLaguF1BiriBiriTertinggalTest : public SongTest {
protected:
    static constexpr int number = 16;
    static constexpr Vec2 home{-280, 108};
    static constexpr Vec2 away{1420, 638};

    static Vec2 hillSheep(int sheep) { return positionOf(fmt::format("Biri{}.png", sheep)); }
    static bool meadowShows() { return node("Awan1.png").visible; }

    /// What the meadow's visible sheep play, from the back to the front.
    static std::vector<std::string> meadowSheep()
    {
        std::vector<std::string> animations;
        for (const NodeInfo& sheep : nodes("Frame1.json"))
            if (sheep.visible)
                animations.push_back(sheep.animation.value_or(""));
        return animations;
    }
};

TEST_F(SceneLaguF1BiriBiriTertinggalTest, FiveLeaveThreeReturnAndTheLastTwoFollow)
{
    struct Checkpoint {
        double at;
        Vec2 firstThree;
        Vec2 lastTwo;
    };
    const std::vector<Checkpoint> checkpoints{
        {23, home, away}, {33.5, home, home}, {51, home, away}, {65, home, home}, {80.6, away, away},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_FALSE(meadowShows());
        // The hill may be zoomed, so measure from the picture behind the sheep.
        const Vec2 centre = positionOf("Awan2.png");
        const double zoom = (positionOf("Frame2Kincir.png").x - centre.x) / (170 - 512);
        for (int sheep = 1; sheep <= 5; ++sheep) {
            const Vec2 expected = sheep <= 3 ? checkpoint.firstThree : checkpoint.lastTwo;
            EXPECT_TRUE(isNear(hillSheep(sheep), centre + (expected - Vec2{512, 384}) * zoom)) << sheep;
        }
    }
    EXPECT_TRUE(isNear(positionOf("Frame2Kincir.png"), {170, 493})); // Every zoom has been undone.
}

TEST_F(SceneLaguF1BiriBiriTertinggalTest, TheHillIsZoomedInWhileTheQuestionMarkAsks)
{
    startSong(number);
    playTo(22);
    EXPECT_EQ(node("TandaTanya.png").opacity, 0);

    playTo(27.8);
    EXPECT_EQ(node("TandaTanya.png").opacity, 255);
    EXPECT_TRUE(isNear(positionOf("TandaTanya.png"), {512, 384 + 63 * 1.3 - 30}));

    playTo(28.5);
    EXPECT_EQ(node("TandaTanya.png").opacity, 0);
    EXPECT_TRUE(isNear(positionOf("TandaTanya.png"), {512, 447}));
}

TEST_F(SceneLaguF1BiriBiriTertinggalTest, OnlyTwoOfTheFiveAreOnTheMeadowAtTheEnd)
{
    startSong(number);
    playTo(35);
    EXPECT_EQ(meadowSheep(),
              (std::vector<std::string>{"BiriBiri2", "BiriBiri4", "BiriBiri3", "BiriBiri5", "BiriBiri1"}));

    playTo(68);
    EXPECT_EQ(meadowSheep(), (std::vector<std::string>{"BiriBiri2", "BiriBiri4"}));
    EXPECT_EQ(std::ranges::count(nodes("BayanganBiriFrame1.png"), true, &NodeInfo::visible), 2);
}

} // namespace
} // namespace sonarin::test
