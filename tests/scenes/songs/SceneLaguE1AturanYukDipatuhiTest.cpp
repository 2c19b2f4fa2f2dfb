/*
 * Checks song 13: the officer's walk in the intro, the icons and words of the chorus, the changing
 * cast of the pictures and what is left at the end. Each test starts the song in its own body
 * rather than in a shared set-up, because one of them must change the window's size first. Where a
 * figure may take one of several animations, the tests accept a set instead of one name.
 */
#include "scenes/songs/e/SceneLaguE1AturanYukDipatuhi.h"

#include "support/SongTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace sonarin::test {
namespace {

using testing::AnyOf;
using testing::AnyOfArray;
using testing::IsEmpty;

class SceneLaguE1AturanYukDipatuhiTest : public SongTest {
protected:
    static constexpr int number = 13;

    // True when at least one node with this ending is at full opacity. A picture still fading
    // counts as not shown, and so does one that has no node.
    static bool shows(std::string_view ending)
    {
        return std::ranges::any_of(nodes(ending), [](const NodeInfo& each) { return each.opacity == 255; });
    }
};

TEST_F(SceneLaguE1AturanYukDipatuhiTest, TheOfficerFliesRoundAndNeverWalksBackwards)
{
    startSong(number);
    const std::string_view officer = "SceneIntro.json";
    playTo(1.5);
    // Halfway through his descent he is 300 below the middle of the window, at 384 - 300 = 84.
    EXPECT_TRUE(isNear(positionOf(officer), {512, 84}, 1));
    playTo(6.01);
    EXPECT_TRUE(isNear(positionOf(officer), {512, 384}, 6));
    EXPECT_THAT(node(officer).animation.value(), AnyOf("Animasi2", "Animasi3"));
    playTo(13.51);
    EXPECT_TRUE(isNear(positionOf(officer), {12, 384}, 6));
    EXPECT_THAT(node(officer).animation.value(), AnyOf("Animasi3", "Animasi4"));
    playTo(34.1);
    EXPECT_EQ(node(officer).opacity, 0);
    // The folder belongs to the ending because several pictures of this song are called BG.png.
    EXPECT_FALSE(shows("Scene2/BG.png"));
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, EachChorusLinePulsesItsIconAndThenShowsItsWord)
{
    struct Line {
        double at;
        std::string_view icon, word;
    };
    startSong(number);
    // `at` is when the line begins, and the checks follow at fixed distances from it. For 33.8 the
    // icon is swollen at 34.35 s, the word stands at 39.8 s and its node is gone by 41.75 s.
    for (const auto& [at, icon, word] : {
             Line{33.8, "IkonKetertiban.png", "TulisanKetertiban.png"},
             Line{58.4, "IkonKetentraman.png", "TulisanKetentraman.png"},
             Line{74.6, "IkonKeamanan.png", "TulisanKeamanan.png"},
             Line{82.8, "IkonKedamaian.png", "TulisanKedaimaian.png"},
             Line{151.7, "IkonKetertiban.png", "TulisanKetertiban.png"}, // The second chorus had only three lines.
         }) {
        SCOPED_TRACE(at);
        playTo(at + 0.55);
        EXPECT_NEAR(node(icon).scale.x, 1.05, 0.005);
        playTo(at + 6);
        EXPECT_TRUE(shows(word));
        playTo(at + 7.95);
        // Comparing doubles exactly works here because `at` is an unchanged copy of the literal in
        // the table.
        EXPECT_EQ(nodes(word).empty(), at != 82.8) << "only the word before the first verse stays longer";
    }
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, TheCastChangesPlacesFromPictureToPicture)
{
    startSong(number);
    const std::string_view boy = "Scene7Dan12.json";
    const std::string_view officer = "Scene14dan15.json";
    playTo(117);
    EXPECT_TRUE(isNear(positionOf(boy), {512, 312}));
    // Depths are compared with each other and not with fixed numbers, so nodes added elsewhere do
    // not upset the test.
    EXPECT_GT(depthOf(boy), depthOf("Scene12/BG.png"));
    playTo(119.1);
    EXPECT_LT(depthOf(boy), depthOf("Scene13/BG.png"));
    playTo(125);
    EXPECT_EQ(node(officer).animation, "Animasi1");
    playTo(130.4);
    EXPECT_EQ(node(officer).scale, Vec2(0.6, 0.6));
    EXPECT_TRUE(isNear(positionOf("Matahari.json"), {481, 653}, 2));
    playTo(178);
    EXPECT_TRUE(isNear(positionOf(boy), {522, 272}));
    EXPECT_EQ(node(boy).animation, "Animasi1");
    playTo(210);
    EXPECT_TRUE(isNear(positionOf(officer), {522, 375}));
    EXPECT_EQ(node(officer).animation, "Animasi2");
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, AfterEachLegOfHisWalkTheOfficerTakesAnAnimationForTheNext)
{
    startSong(number);
    const std::string_view officer = "SceneIntro.json";
    playTo(2.9);
    EXPECT_EQ(node(officer).animation, "Animasi1");
    // Each round of his walk takes 18.02 s, until the intro fades out at 33.8 s.
    const std::pair<double, std::vector<std::string>> legs[] = {
        {3, {"Animasi2", "Animasi3"}},                 // He has sunk out of the picture.
        {9.01, {"Animasi3", "Animasi4"}},              // He has walked to the right.
        {15.01, {"Animasi2", "Animasi3", "Animasi4"}}, // He has walked back to the left.
    };
    // Two rounds are all that fit: the last look comes at 18.02 + 15.01 + 0.1 = 33.13 s, just
    // before the fade at 33.8 s.
    for (const double round : {0.0, 18.02}) {
        for (const auto& [end, animations] : legs) {
            playTo(round + end + 0.1);
            EXPECT_THAT(node(officer).animation.value(), AnyOfArray(animations)) << round + end;
        }
    }
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, TheFourIconsEachBobOnceAFifthOfASecondApart)
{
    startSong(number);
    // Listed in the order in which they bob, since the index gives the expected delay of each
    // below.
    const std::array<std::string_view, 4> icons = {"IkonKetertiban.png", "IkonKeamanan.png", "IkonKedamaian.png",
                                                   "IkonKetentraman.png"};
    std::map<std::string_view, double> highest;
    std::map<std::string_view, std::pair<double, double>> lowest; ///< Its height, and when.
    for (double time = 0.05; time < 2.5; time += 0.05) {
        playTo(time);
        for (const std::string_view icon : icons) {
            const double y = positionOf(icon).y;
            // try_emplace seeds the entry with the first height and later returns the stored one,
            // so no made-up zero enters the comparison.
            highest[icon] = std::max(highest.try_emplace(icon, y).first->second, y);
            // Without the check for a first entry, the default height of 0 would stand as the
            // lowest and no real height would replace it. Strictly lower keeps the earliest moment
            // when an equal low returns.
            if (!lowest.contains(icon) || y < lowest[icon].first)
                lowest[icon] = {y, time};
        }
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(icons[i]);
        // One dip of 10 and one hop of 10 a second; a second motion would add its own.
        EXPECT_NEAR(highest[icons[i]] - lowest[icons[i]].first, 20, 1);
        // The lows are due at 0.5, 0.7, 0.9 and 1.1 s. Heights are sampled every 0.05 s, so the
        // margin is just over one sample.
        EXPECT_NEAR(lowest[icons[i]].second, 0.5 + 0.2 * static_cast<double>(i), 0.051);
    }
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, LeavesOnlyTheBobbingIconsAndTheBannerAtItsEnd)
{
    startSong(number);
    playTo(30);
    // Taken before the first chorus line at 33.8 s. The pictures and words that come later must
    // all be removed again for the count at 255 s to match.
    const std::size_t staged = nodes().size();
    playTo(255);
    EXPECT_EQ(nodes().size(), staged);
    EXPECT_FALSE(shows("BGScene7.png"));

    // Empties the journal of earlier Java calls, so that a hideBanner found below could only come
    // from the song's end.
    take(journal::Kind::java);
    playTo(258.5);
    EXPECT_TRUE(shows("PanelReplay.png"));
    EXPECT_THAT(javaCalls("hideBanner"), IsEmpty());
    EXPECT_TRUE(isNear(positionOf("IkonKetertiban.png"), {76, 374}, 1));
}

TEST_F(SceneLaguE1AturanYukDipatuhiTest, DrawsTheIconsCloserTogetherInANarrowWindow)
{
    // Must be set before the song starts, since the icons are placed for the window they find.
    options.screen = {1024, 768};
    startSong(number);
    // In the usual window the icon stands at 76, which is 436 from the middle. Here that distance
    // shrinks to 359.7, which puts it at 152.3.
    EXPECT_NEAR(positionOf("IkonKetertiban.png").x, 512 - 436 * 0.825, 0.01);
}

} // namespace
} // namespace sonarin::test
