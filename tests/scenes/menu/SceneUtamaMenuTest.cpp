/*
 * Drives the main menu by touches and the back key and checks what it shows, opens and plays. The
 * fixture opens the menu before each test; from there tap() and drag() act on fixed points,
 * advance() lets animations run, and the results are read from the node tree and the journal.
 * Taking journal entries also clears them for the next check, so several tests take a kind
 * beforehand or between steps. The time advanced between two touches matters, since some of them
 * are ignored while an animation runs.
 */
#include "support/MenuTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Points as tap() and drag() take them. A test that hands a touch to the engine itself converts
// them with GlobalVar::at first.
constexpr Vec2 themesButton{159, 699};
constexpr Vec2 infoButton{438, 699};
constexpr Vec2 appsButton{716, 699};
constexpr Vec2 firstTheme{174, 514};

class SceneUtamaMenuTest : public MenuTest {
protected:
    SceneUtamaMenuTest() { openMenu(); }

    static bool shows(std::string_view ending) { return !nodes(ending).empty(); }

    // The second that follows lets the page change finish, so that the next touch meets a page at
    // rest.
    static void visit(Vec2 button)
    {
        tap(button);
        advance(1);
    }
};

TEST_F(SceneUtamaMenuTest, EveryPageHasItsPicturesAndLeavesNothingBehind)
{
    // Counted with the menu already open. The tour ends on the page where it began, so any surplus
    // at the end is a node left behind.
    const int nodesAtFirst = Node::liveCount();
    visit(infoButton);
    EXPECT_TRUE(shows("ButtonInformasiMerah1.png") && shows("ButtonSonarvaKuning1.png"));
    EXPECT_TRUE(shows("versi " + Engine::appVersion()));
    visit(appsButton);
    visit(themesButton);
    for (int theme = 0; theme < 7; ++theme) {
        // Tiles stand three to a row, 338 apart, with rows 207 apart going down. Theme 4 is in
        // column 1 of row 1: {174 + 338, 514 - 207} = {512, 307}.
        visit(firstTheme + Vec2{338.0 * (theme % 3), -207.0 * (theme - theme % 3) / 3});
        EXPECT_TRUE(shows(fmt::format("ScenePilihLagu/Tema{}.png", theme + 1)));
        // Leaves the song list for the theme tiles, which the next round taps.
        engine().tap({50, 712});
        advance(1);
    }
    EXPECT_TRUE(isNear(node("ButtonGameKuning1.png").scale, {0.85, 0.85}));
    EXPECT_EQ(Node::liveCount(), nodesAtFirst);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(SceneUtamaMenuTest, ATileTakesOnlyATapButANavigationButtonAnyReleaseOnIt)
{
    // A vertical move of 10.5 is already a drag to a tile, and a release 100 below the button is
    // no longer on it, so all seven tiles remain.
    drag(firstTheme, firstTheme + Vec2{0, -10.5});
    drag(infoButton, infoButton + Vec2{0, -100});
    advance(1);
    EXPECT_THAT(nodes("PanelSub.png"), SizeIs(7));

    // Moving 40 sideways but only 10 vertically still counts as a tap, so a tile judges by
    // vertical travel alone.
    drag(firstTheme, firstTheme + Vec2{40, -10});
    EXPECT_TRUE(shows("ScenePilihLagu/Tema1.png"));
    advance(1);
    engine().pressBack();
    advance(1);
    // A travel of 20 would be too much for a tile, but the release is still on the button.
    drag(infoButton, infoButton + Vec2{0, -20});
    EXPECT_TRUE(shows("TitleInfo.png"));
}

TEST_F(SceneUtamaMenuTest, APageFollowsTheFingerFliesOnAndRestsWithinItsRange)
{
    const auto scrolled = [] { return node("PanelSub.png").position.y - firstTheme.y; };
    // The page follows the finger by its full 100 at once, then flies on by another 50 after the
    // release.
    drag({600, 50}, {600, 150});
    EXPECT_EQ(scrolled(), 100);
    advance(1);
    EXPECT_NEAR(scrolled(), 150, 0.01);

    // A travel of 500 is more than the whole range of 245, so the page is thrown against each end
    // in turn. The range is checked in every frame because an overshoot could have settled by the
    // last one.
    for (const double travel : {500, -500}) {
        drag({600, 300 - travel / 2}, {600, 300 + travel / 2});
        for (int frame = 0; frame < 40; ++frame) {
            advance(1.0 / 60);
            ASSERT_THAT(scrolled(), testing::AllOf(testing::Ge(0), testing::Le(245)));
        }
        EXPECT_NEAR(scrolled(), travel > 0 ? 245 : 0, 30);
    }
}

TEST_F(SceneUtamaMenuTest, ATileThatWasPressedGoesWithItsPage)
{
    visit(appsButton);
    drag({70, 20}, {70, 220});
    advance(1);
    tap(infoButton); // A tile has scrolled under the button.
    advance(1);
    // A short drag, which a tile would take for a tap. It must not reach the tile pressed earlier,
    // whose page has gone.
    drag({900, 300}, {900, 305});
    EXPECT_TRUE(shows("TitleInfo.png"));
    EXPECT_THAT(take(journal::Kind::url), IsEmpty());
}

TEST_F(SceneUtamaMenuTest, WhatIsHeldAsTheExitPanelOpensDoesNotStayPressed)
{
    for (const auto& [point, picture] :
         {std::pair{infoButton, "ButtonInformasiKuning1.png"}, {firstTheme, "PanelSub.png"}}) {
        const Vec2 atRest = node(picture).scale;
        // The press begins before the panel opens and its release comes while the panel is up. The
        // picture must still return to the scale it had at rest.
        engine().input(Touch{Touch::Phase::began, GlobalVar::at(point)});
        advance(0.5);
        engine().pressBack();
        engine().input(Touch{Touch::Phase::ended, GlobalVar::at(point)});
        engine().pressBack();
        advance(1);
        EXPECT_TRUE(isNear(node(picture).scale, atRest)) << picture;
    }
}

TEST_F(SceneUtamaMenuTest, TheSongListWaitsForItsTilesAndHasNoNavigation)
{
    tap(firstTheme);
    // The back key comes 0.49 s after the tap and is ignored; at 0.51 s the list takes it. The tap
    // between them falls where the menu has its info button, and the list has none.
    advance(0.49);
    engine().pressBack();
    advance(0.02);
    tap(infoButton);
    EXPECT_TRUE(shows("ScenePilihLagu/Tema1.png"));

    // Clears the sounds so far, so that the check below covers the back key alone.
    take(journal::Kind::sound);
    engine().pressBack();
    EXPECT_TRUE(shows("PanelSub.png"));
    EXPECT_THAT(take(journal::Kind::sound), IsEmpty());
}

TEST_F(SceneUtamaMenuTest, TheBackKeyOpensAndClosesTheExitPanelWhichHoldsTheMenuStill)
{
    engine().pressBack();
    advance(1);
    // The tile lies under the open panel and must not react; the next tap is on the panel itself.
    tap(firstTheme);
    tap({512, 156});
    EXPECT_THAT(javaCalls("showRate"), SizeIs(1));
    EXPECT_TRUE(shows("PanelSub.png") && shows("PanelExit.png"));

    // This closes the panel. A second back key 0.1 s later must not reopen it, nor may a tap on
    // the place that ends the app take effect while it closes.
    engine().pressBack();
    advance(0.1);
    engine().pressBack();
    engine().tap({151, 688});
    advance(0.2);
    EXPECT_FALSE(shows("PanelExit.png") || sceneManager().ended());

    engine().pressBack();
    advance(1);
    engine().tap({151, 688});
    EXPECT_TRUE(sceneManager().ended());
}

TEST_F(SceneUtamaMenuTest, EachLinkOpensAfterItsBounceAndOnlyOneAtATime)
{
    visit(infoButton);
    const Settings::Links& links = settings().links;
    for (const auto& [button, url] : {std::pair{Vec2{325, 222}, links.privacy},
                                      {{700, 222}, links.youtube},
                                      {{325, 82}, links.maker},
                                      {{700, 82}, links.facebook}}) {
        tap(button);
        // A second link is tapped during the bounce of the first. Only the first may open, between
        // 0.39 and 0.41 s after the taps.
        tap({325, 222});
        advance(0.39);
        EXPECT_THAT(take(journal::Kind::url), IsEmpty());
        advance(0.02);
        EXPECT_THAT(take(journal::Kind::url), ElementsAre(url));
    }

    // Once the page has been left, the place where a link stood opens nothing.
    engine().pressBack();
    visit({325, 82});
    EXPECT_THAT(take(journal::Kind::url), IsEmpty());
}

TEST_F(SceneUtamaMenuTest, AnAppsTileOpensItsStorePageWhereverItHasScrolledTo)
{
    visit(appsButton);
    drag({182, 130}, {182, 530});
    advance(1);
    // A node's position is already in the engine's coordinates, so it goes to the engine directly
    // and not through tap().
    engine().tap(node("ButtonGame16.png").position);
    EXPECT_THAT(take(journal::Kind::url), ElementsAre(settings().store.url + settings().otherApps.back()));
}

} // namespace
} // namespace sonarin::test
