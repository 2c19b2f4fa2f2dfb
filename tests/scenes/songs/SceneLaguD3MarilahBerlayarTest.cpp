/*
 * Plays song 12, with its ship, crew, dolphin and a calendar that loses pages both by itself and
 * by taps. SetUp starts the song, so every test body begins with the music running and only moves
 * on from there. The calendar tests share topPage, which judges a page by its place alone.
 */
#include "services/GlobalVar.h"
#include "support/SongTest.h"

#include <fmt/core.h>

namespace sonarin::test {
namespace {

class SceneLaguD3MarilahBerlayarTest : public SongTest {
protected:
    void SetUp() override { startSong(12); }

    /// The highest page that still hangs on the calendar; 0 when none does.
    static int topPage()
    {
        // A page counts as torn off once it has left {512, 364}. The search goes down from 12 and
        // stops at the first page in place, so with 12 and 11 gone it gives 10.
        int page = 12;
        while (page > 0 && !isNear(positionOf(fmt::format("Kalender{}.png", page)), {512, 364}))
            --page;
        return page;
    }
};

TEST_F(SceneLaguD3MarilahBerlayarTest, TheShipSailsInGathersItsCrewAndLeavesWithItsFlag)
{
    playTo(5);
    EXPECT_NEAR(positionOf("KapalBawah.png").x, 512 + 1.3 * (538 - 512), 0.01);

    playTo(31);
    EXPECT_NEAR(positionOf("KapalBawah.png").x, 538, 0.01);
    EXPECT_EQ(node("Cewek.json").animation, "Animasi2");
    EXPECT_EQ(node("Kapten.json").opacity, 0);

    playTo(87);
    EXPECT_EQ(node("Kapten.json").opacity, 255);
    EXPECT_EQ(node("Cowok.json").animation, "Animasi3");
    EXPECT_TRUE(isNear(positionOf("Matahari.json"), {760, 633}));

    playTo(134);
    // Measured from the ship, so it shows the flag in its place aboard wherever the ship is.
    EXPECT_TRUE(isNear(positionOf("Bendera.json") - positionOf("KapalBawah.png"), {203 - 538, 476 - 362}));
    playTo(143.5);
    EXPECT_NEAR(positionOf("KapalBawah.png").x, 538 - 1200, 0.01);
    EXPECT_NEAR(positionOf("Bendera.json").x, 203 - 1200, 0.01);
}

TEST_F(SceneLaguD3MarilahBerlayarTest, EachViewOfTheCalendarTearsOffFourPages)
{
    // Each view goes on where the last one stopped: 12 to 8, 8 to 4, then 4 to 0, when no page is
    // left.
    for (const auto& [start, top] : {std::pair{39.8, 12}, {95.8, 8}, {113.8, 4}}) {
        playTo(start + 0.9);
        EXPECT_FALSE(node("KapalBawah.png").visible);
        EXPECT_EQ(topPage(), top);
        playTo(start + 2.6);
        EXPECT_EQ(topPage(), top - 1);
        playTo(start + 8.2);
        EXPECT_TRUE(node("KapalBawah.png").visible);
        EXPECT_EQ(topPage(), top - 4);
    }
}

TEST_F(SceneLaguD3MarilahBerlayarTest, TheDolphinSplashesOutAndInAndLeavesNothingBehind)
{
    playTo(57);
    EXPECT_TRUE(isNear(positionOf("CipratanAir.json"), {333, 140}));
    // Between leaping out and diving in, the splash is hidden but its node stays. Only after the
    // dive, at 58.7 s, must the node itself be gone.
    playTo(57.5);
    EXPECT_FALSE(node("CipratanAir.json").visible);
    playTo(58);
    EXPECT_TRUE(isNear(positionOf("CipratanAir.json"), {733, 140}));
    playTo(58.7);
    EXPECT_TRUE(nodes("CipratanAir.json").empty());
    EXPECT_TRUE(nodes("LumbaRiak.png").empty());

    playTo(107); // On the last leg it jumps twice.
    EXPECT_EQ(nodes("LumbaRiak.png").size(), 2);
}

TEST_F(SceneLaguD3MarilahBerlayarTest, TapsOnTheCoveredCalendarTearOffOnlyItsTopPage)
{
    engine().tap(GlobalVar::at({100, 300}));
    playTo(3);
    EXPECT_EQ(topPage(), 12);

    engine().tap(GlobalVar::at({510, 415}));
    playTo(6);
    const Vec2 fallen = positionOf("Kalender12.png");
    // A second tap on the same spot must not tear off page 11, which still hangs at 9 s while page
    // 12 has dropped more than 550 further.
    engine().tap(GlobalVar::at({510, 415}));
    playTo(9);
    EXPECT_EQ(topPage(), 11);
    EXPECT_LT(positionOf("Kalender12.png").y, fallen.y - 550);
    EXPECT_EQ(node("TempatKalender.png").opacity, 255);
}

} // namespace
} // namespace sonarin::test
