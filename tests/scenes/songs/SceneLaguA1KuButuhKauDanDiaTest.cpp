/*
 * Plays song 1 and samples its scenery, its figures and its ad requests at chosen moments of the
 * music. Each test starts the song itself and moves through it once, so its moments stand in
 * rising order. The static helpers read the nodes afresh at every call and keep no state.
 */
#include "services/ads/TamroAds.h"
#include "support/SongTest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace sonarin::test {
namespace {

class SceneLaguA1KuButuhKauDanDiaTest : public SongTest {
protected:
    static constexpr int number = 1;

    /// The topmost of the skies that are fully shown.
    static std::string sky()
    {
        // The last match wins, so this relies on nodes() listing what is drawn on top later. A sky
        // still fading is passed over because its opacity is below 255; with none fully shown the
        // result is empty.
        std::string top;
        for (const NodeInfo& shown : nodes(".png"))
            if (const auto name = shown.file.find("Frame1BG"); name != std::string::npos && shown.opacity == 255)
                top = shown.file.substr(name);
        return top;
    }

    // Counts only stars at full opacity, so 12 means that twelve have finished fading in.
    static auto starsOut() { return std::ranges::count(nodes("Bintang.png"), 255, &NodeInfo::opacity); }
};

TEST_F(SceneLaguA1KuButuhKauDanDiaTest, OneDayPassesThoughTheVersesRepeat)
{
    struct Checkpoint {
        double at;
        std::string_view sky;
        bool sunShines;
        Vec2 moon;
        int stars;
        double dogX;
    };
    // The rows at 144 s and 192 s are alike because the night must last through the repeated
    // verses. The moon sinks by 250, from 877 to 627, and by another 200 before morning.
    const std::vector<Checkpoint> checkpoints{
        {90, "Frame1BGPagi.png", true, {709, 877}, 0, 953},     {120, "Frame1BGSore.png", true, {709, 877}, 0, 853},
        {144, "Frame1BGMalam.png", false, {709, 627}, 12, 853}, {192, "Frame1BGMalam.png", false, {709, 627}, 12, 853},
        {201, "Frame1BGPagi.png", true, {709, 427}, 0, 853},
    };

    startSong(number);
    for (const Checkpoint& checkpoint : checkpoints) {
        SCOPED_TRACE(checkpoint.at);
        playTo(checkpoint.at);
        EXPECT_EQ(sky(), checkpoint.sky);
        EXPECT_EQ(node("Matahari.png").visible, checkpoint.sunShines);
        EXPECT_TRUE(isNear(positionOf("Bulan.png"), checkpoint.moon));
        EXPECT_EQ(starsOut(), checkpoint.stars);
        EXPECT_NEAR(positionOf("AnjingBadan.png").x, checkpoint.dogX, 0.01);
    }
}

TEST_F(SceneLaguA1KuButuhKauDanDiaTest, TheBirdCrossesThreeTimesFacingTheWayItFlies)
{
    startSong(number);
    playTo(148);
    EXPECT_TRUE(isNear(positionOf("Burung.json"), {1376, 466}));
    // All three crossings pass the same point, 800 from where the bird waits at 1376, so only the
    // sign of its scale tells which way it flies.
    for (const auto& [halfWay, facing] : {std::pair{160.6, 1}, {176.9, -1}, {200.3, 1}}) {
        playTo(halfWay);
        EXPECT_TRUE(isNear(positionOf("Burung.json"), {576, 466})) << halfWay;
        EXPECT_EQ(node("Burung.json").scale.x, facing) << halfWay;
    }
}

TEST_F(SceneLaguA1KuButuhKauDanDiaTest, TheChildrenMoveFromASecondAfterTheMusicUntilThePanelButTheCloudsDriftOn)
{
    startSong(number);
    playTo(0.9);
    EXPECT_EQ(node("AnakCewek.json").animation, "");
    playTo(1.1);
    EXPECT_EQ(node("AnakCewek.json").animation, "Animasi1");

    playTo(202.5);
    const Vec2 cloud = positionOf("Awan1.png");
    playTo(203);
    EXPECT_FALSE(isNear(positionOf("Awan1.png"), cloud));
    EXPECT_THAT(nodes(".json"), testing::Each(testing::Field(&NodeInfo::animation, "")));
}

TEST_F(SceneLaguA1KuButuhKauDanDiaTest, TheEndAsksForNoInterstitialAndAReplayForTwo)
{
    startSong(number);
    // With the first request used up here, a later one would reach the journal, which gives the
    // empty list at 203.5 s its meaning.
    TamroAds::showInterstitial(true); // The first of a run is never shown.
    playTo(203.5, 0.5);
    EXPECT_THAT(javaCalls("showInterstitialAds"), testing::IsEmpty());
    // Long enough to pass from the panel into the replay, where the two calls are expected.
    advance(7);
    EXPECT_THAT(javaCalls("showInterstitialAds"), testing::SizeIs(2));
}

} // namespace
} // namespace sonarin::test
