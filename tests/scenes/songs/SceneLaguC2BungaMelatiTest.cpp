/*
 * Checks that the flower of song 8 changes its animation with the words while the sun moves in
 * steps and the view zooms in and out. One table of moments drives the main test, and a second
 * test looks closely at the sun's hidden way back.
 */
#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguC2BungaMelatiTest : public SongTest {
protected:
    static constexpr int number = 8;
    static constexpr std::string_view flower = "BungaMelati.json";
};

TEST_F(SceneLaguC2BungaMelatiTest, TheFlowerDancesWhatIsSungWhileTheSunCrossesTheSky)
{
    struct Checkpoint {
        double at;
        std::string_view animation;
        double sunX;
        bool zoomedIn;
    };
    const std::vector<Checkpoint> checkpoints{
        {0.1, "Klik1", 860, false},    {20, "Idle1", 860, false},  {24, "Idle2", 860, false},
        {32, "Semerbak", 860, false},  {36, "Klik1", 510, false},  {48, "Klik3", 510, false},
        {53, "KeKiri", 160, true},     {57, "KeKanan", 160, true}, {60, "KeDepan", 860, true},
        {64, "KeBelakang", 860, true}, {69.9, "Klik4", 860, true}, {70.6, "Klik1", 860, false},
        {127, "Klik4", 860, true},     {144, "Klik1", 860, false},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        const double zoom = checkpoint.zoomedIn ? 1.2 : 1;
        EXPECT_EQ(node(flower).animation, checkpoint.animation);
        // The flower's height differs by only 0.8 between the two views, so the margin must stay
        // well below that.
        EXPECT_NEAR(positionOf(flower).y, checkpoint.zoomedIn ? 129.2 : 130, 0.01);
        // The zoom spreads x from the middle at 512: a sun at 160 is seen at 512 - 352 * 1.2 =
        // 89.6.
        EXPECT_NEAR(positionOf("Matahari.png").x, 512 + (checkpoint.sunX - 512) * zoom, 0.01);
        EXPECT_NEAR(positionOf("MatahariSinar.png").x, positionOf("Matahari.png").x, 0.01);
        EXPECT_NEAR(positionOf("MatahariSinar.png").y, positionOf("Matahari.png").y, 0.01);
    }
}

TEST_F(SceneLaguC2BungaMelatiTest, TheSunGoesBackUnseen)
{
    startSong(number);
    // The sun stands at 160 at 57 s and at 860 by 60 s; it must be hidden while it jumps back.
    playTo(57.9);
    EXPECT_FALSE(node("Matahari.png").visible);
    EXPECT_FALSE(node("MatahariSinar.png").visible);
    playTo(58.1);
    EXPECT_TRUE(node("Matahari.png").visible);
}

} // namespace
} // namespace sonarin::test
