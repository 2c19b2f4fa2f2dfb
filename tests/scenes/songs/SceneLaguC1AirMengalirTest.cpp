/*
 * Follows song 7 from the waking river through the close views of the children to the journey
 * underground and back. Positions are taken as seen in the window, so a moving or zooming view
 * shows up as a shifted figure. Where several nodes share a picture, an index picks the one meant.
 */
#include "support/SongTest.h"

namespace sonarin::test {
namespace {

class SceneLaguC1AirMengalirTest : public SongTest {
protected:
    static constexpr int number = 7;
    static constexpr std::string_view boy = "AnakCowok.json";
    static constexpr std::string_view girl = "AnakCewek.json";

    // Checks x and y apart so that a failure names the value that is off. Callers widen `within`
    // for things caught in motion.
    static void expectAt(std::string_view file, std::size_t index, Vec2 expected, double within = 0.01)
    {
        EXPECT_NEAR(positionOf(file, index).x, expected.x, within) << file;
        EXPECT_NEAR(positionOf(file, index).y, expected.y, within) << file;
    }
};

TEST_F(SceneLaguC1AirMengalirTest, TheRiverWakesASecondAfterTheMusic)
{
    startSong(number);
    playTo(0.9);
    EXPECT_NE(node(boy).animation, "Animasi2");
    expectAt("AirSungai.png", 0, {512, 334});

    playTo(3);
    EXPECT_EQ(node(boy).animation, "Animasi2");
    // The river starts at 1 s and flows 136.6 a second, a tenth of the window's 1366, so it has
    // covered 273.2 by now. The margin of 3 allows for about 0.02 s of flow.
    expectAt("AirSungai.png", 0, {512 - 273.2, 334}, 3);
    expectAt("Awan1.png", 0, {708, 621}, 0.1);
}

TEST_F(SceneLaguC1AirMengalirTest, TheTreesPulseToTheFirstLineAndOnlyBobLater)
{
    startSong(number);
    playTo(34.1);
    // The leading slash makes the ending match the whole file name, not other pictures whose names
    // end alike.
    EXPECT_NEAR(nodes("/Pohon.png")[0].scale.x, 1.05, 0.003);

    playTo(56.3);
    const Vec2 atRest = positionOf("/Pohon.png");
    playTo(57.2);
    EXPECT_DOUBLE_EQ(nodes("/Pohon.png")[0].scale.x, 1);
    expectAt("/Pohon.png", 0, atRest + Vec2{0, 5}, 0.3);
}

TEST_F(SceneLaguC1AirMengalirTest, TheViewClosesInOnEachChildAndComesBack)
{
    startSong(number);
    playTo(80);
    EXPECT_EQ(node(boy).animation, "Animasi7");
    EXPECT_EQ(node(girl).animation, "Animasi5");
    expectAt(boy, 0, {518.2, 408.4});
    playTo(87.3);
    expectAt(boy, 0, {695, 330});

    playTo(165);
    EXPECT_EQ(node(girl).animation, "Animasi7");
    expectAt(girl, 0, {507.2, 387.4});

    playTo(208);
    expectAt(girl, 0, {330, 315});
    expectAt("/Ikan.png", 0, {1412, 390});
    expectAt("/Ikan.png", 1, {1412, 260});
}

TEST_F(SceneLaguC1AirMengalirTest, TheViewFollowsTheWaterUndergroundAndReturnsToTheRiver)
{
    startSong(number);
    playTo(126.7);
    EXPECT_FALSE(node(boy).visible);
    EXPECT_FALSE(nodes("Frame2Air2.png")[0].visible);
    expectAt("Frame2Air.png", 1, {120, 250});

    playTo(135);
    EXPECT_FALSE(nodes("Frame2Air.png")[0].visible);
    // The pictures are stacked one window height of 768 apart, at 1152, 384 and -384, with BG2 now
    // filling the window.
    expectAt("Frame2Langit.png", 0, {512 + 1366.0 / 3, 1152}, 0.1);
    expectAt("Frame2BG2.png", 0, {512, 384});
    expectAt("Frame2BG3.png", 0, {512, -384});

    playTo(139.5);
    EXPECT_TRUE(nodes("Frame2Air2.png")[1].visible);
    expectAt("Frame2Air2.png", 1, {512, 0}); // It hangs from the middle of the window.

    playTo(139.7);
    EXPECT_TRUE(node(boy).visible);
}

} // namespace
} // namespace sonarin::test
