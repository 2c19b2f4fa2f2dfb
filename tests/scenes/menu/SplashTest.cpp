/*
 * Drives the app's opening scenes by a simulated clock and checks pixels, sounds and the scene
 * that follows. The fixture launches the app in its constructor, so each test begins at the first
 * splash unless it enters another scene itself. playFirstSplash leaves the elapsed time in the
 * member seconds, which the hand-over test reads afterwards.
 */
#include "engine/storage/Store.h"
#include "scenes/menu/SceneSplashRivar.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SplashTest : public AppTest {
protected:
    SplashTest() { launchApp(); }

    /// Runs the first splash to its end; gives how long it has shown its status.
    double playFirstSplash()
    {
        double statusShown = 0;
        // The cap of 7 s ends the loop if the scene never changes; seconds then lies outside the
        // 4.9 to 6.3 that the hand-over test accepts.
        for (; sceneName() == "SceneSplash" && seconds < 7; seconds += frame) {
            statusShown += nodes("Initializing...").empty() ? 0 : frame;
            advance(frame);
        }
        return statusShown;
    }

    /// Whether a band across the middle of the window shows anything but white between two x positions.
    static bool showsInk(int left, int right)
    {
        const Image image = engine().screenshot();
        for (int y = 340; y < 430; ++y)
            for (int x = left; x < right; ++x)
                if (!isNear(image.at(x, y), Color::white))
                    return true;
        return false;
    }

    static constexpr double frame = 0.01;
    double seconds = 0;
};

TEST_F(SplashTest, TheLogoAndTheNameAreHiddenUntilTheySlideOutOfTheDivider)
{
    // The divider stands at 518. Keeping 20 pixels clear on both sides stops its own ink from
    // counting as the logo or the name.
    constexpr int divider = 683 - 165;
    EXPECT_FALSE(showsInk(0, 1366));
    advance(0.9);
    EXPECT_TRUE(showsInk(0, divider - 20));
    EXPECT_FALSE(showsInk(divider + 20, 1366));
    advance(0.55);
    EXPECT_TRUE(showsInk(divider + 20, 1366));
}

TEST_F(SplashTest, TheFirstSplashPlaysItsJingleAndHandsOverToTheMascot)
{
    EXPECT_EQ(playFirstSplash(), 0);
    EXPECT_EQ(sceneName(), "SceneSplashRivar");
    EXPECT_NEAR(seconds, 5.6, 0.7);
    advance(frame);
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre("splash/sfx/tamrolab.ogg", "sfx/SplashRivar.ogg"));
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(SplashTest, UnpreparedAssetsAreAnnouncedForTheLastQuarterSecond)
{
    // The app is already launched here, so this works only while the splash reads the flag as it
    // runs.
    store::setBool("assetLoaded", false);
    EXPECT_NEAR(playFirstSplash(), 0.25, 2 * frame);
}

TEST_F(SplashTest, TheDancersCheerAsTheLettersDropAndLoadingFollows)
{
    enter(SceneSplashRivar::scene());
    advance(3.19);
    EXPECT_TRUE(node("Rivar1.png").visible && node("Nyanyi1.png").visible);
    EXPECT_EQ(node("HurufR1.png").opacity, 0);

    // The scene has now run 5.19 s and the last step makes it 5.21 s, which pins the change of
    // scene to 0.02 s.
    advance(2);
    EXPECT_FALSE(node("Rivar1.png").visible || node("Nyanyi1.png").visible);
    EXPECT_TRUE(isNear(node("Nyanyi2.png").position, {833 + 171, 185}));
    EXPECT_TRUE(isNear(node("HurufR2.png").position, {730 + 171, 457}));
    EXPECT_TRUE(isNear(node("Partikel3.png").position, {512, 440}));
    EXPECT_EQ(node("Label.png").percent, 100);

    advance(0.02);
    EXPECT_EQ(sceneName(), "SceneLoading");
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

} // namespace
} // namespace sonarin::test
