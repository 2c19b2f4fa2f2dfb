#include "support/SongTest.h"

#include <fmt/core.h>

namespace sonarin::test {
namespace {

class SceneLaguG3BigBigBigTest : public SongTest {
protected:
    static constexpr int number = 21;

    static std::vector<int> animalsOnTheRock()
    {
        std::vector<int> seen;
        for (int animal = 1; animal <= 8; ++animal)
            if (node(fmt::format("Hewan{}.png", animal)).opacity > 0)
                seen.push_back(animal);
        return seen;
    }
};

TEST_F(SceneLaguG3BigBigBigTest, EachAnimalHasTheRockToItselfAndTheSecondPassChangesTheBackground)
{
    struct Checkpoint {
        double at;
        std::vector<int> animals;
        int firstBackground;
    };
    const std::vector<Checkpoint> checkpoints{
        {0.5, {}, 255},   {2, {1}, 255}, {22, {8}, 255}, {30, {2}, 255}, {45, {4}, 255},  {56, {7}, 255},
        {67.5, {1}, 255}, {74, {3}, 0},  {113, {5}, 0},  {132, {4}, 0},  {145.3, {5}, 0}, {146.3, {}, 0},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_EQ(animalsOnTheRock(), checkpoint.animals);
        EXPECT_EQ(node("BG1.png").opacity, checkpoint.firstBackground);
    }
}

TEST_F(SceneLaguG3BigBigBigTest, LabelsSlideLeftInTheFirstPassAndBackInTheSecond)
{
    struct Checkpoint {
        double at;
        double turtle;
        double snail;
    };
    const std::vector<Checkpoint> checkpoints{
        {44, 400, 600}, {66, 400, 400}, {110, 600, 400}, {130.3, 600, 600}, {138, 400, 600}};

    startSong(number);
    playTo(26);
    EXPECT_EQ(node("Text1.png").opacity, 255);
    EXPECT_TRUE(isNear(positionOf("Text1.png"), {500, 185}));

    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_TRUE(isNear(positionOf("Text4.png", 0), {checkpoint.turtle, 185}));
        EXPECT_TRUE(isNear(positionOf("Text4.png", 1), {checkpoint.snail, 185}));
    }
}

TEST_F(SceneLaguG3BigBigBigTest, AnAnimalThatWalksOffIsBackInPlaceForItsNextTurn)
{
    startSong(number);
    playTo(39);
    EXPECT_TRUE(isNear(positionOf("BatuTengah.png"), {512, 384 - 168 * 1.4 + 120}));

    playTo(45.5);
    EXPECT_GT(positionOf("Hewan4.png").x, 560);

    playTo(47);
    EXPECT_TRUE(isNear(positionOf("Hewan4.png"), {480, 312}));
    EXPECT_TRUE(isNear(positionOf("Bayangan4.png"), {521, 255}));

    playTo(146.2); // The finale moves it aside.
    EXPECT_TRUE(isNear(positionOf("Hewan4.png"), {525, 312}));
    EXPECT_TRUE(isNear(positionOf("Bayangan1.png"), {462, 262}));
}

} // namespace
} // namespace sonarin::test
