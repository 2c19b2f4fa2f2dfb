/*
 * Opens the replay and exit panels on an empty layer, lets their animations run on the hand-moved
 * clock and taps their buttons by picture name. Callbacks made by noting add a name and the
 * sender's position to one shared list, whose contents and order show which button fired, when,
 * and with which sender. Positions are in window units, so those written as a sum add the layout's
 * offset of 171.
 */
#include "services/TamroGUI.h"

#include "engine/scene/ColorLayer.h"
#include "engine/storage/Files.h"
#include "services/GlobalVar.h"
#include "services/TamroRes.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// In a 16:9 window, whose layout starts 171 units from the left.
class TamroGUITest : public AppTest {
protected:
    TamroGUITest()
    {
        launchApp();
        layer = &emptyLayer();
    }

    /// A callback that notes its name and where its sender stands.
    MenuItem::Callback noting(const std::string& name)
    {
        // The name is copied into the callback, as the caller's string may be gone when the button
        // fires. The sender is dereferenced, so the panel must pass a real node.
        return [this, name](Node* sender) { called.push_back(name + testing::PrintToString(sender->position())); };
    }

    void showReplay() { TamroGUI::showPanelReplay(layer, 3, noting("home"), noting("replay")); }

    Layer* layer = nullptr;
    std::vector<std::string> called;
};

TEST_F(TamroGUITest, TheReplayPanelCountsDownAndReplaysOnce)
{
    showReplay();
    // The panel needs about a second to arrive. From 1.1 seconds on each digit stands for one
    // second and ends with one blip, which puts the end of the count at 6.1.
    advance(1.1);
    EXPECT_TRUE(isNear(node("PanelTimer.png").position, {870 + 171, 194}));
    for (const char* digit : {"5", "4", "3", "2", "1"}) {
        EXPECT_TRUE(isNear(node(digit).position, {877 + 171, 179}));
        advance(1);
        EXPECT_THAT(take(journal::Kind::sound), ElementsAre("sfx/blips.ogg"));
    }
    // The replay comes about 0.3 seconds after the last digit, between 6.39 and 6.41. Nobody
    // tapped, yet the callback still receives a sender with a position.
    advance(0.29);
    EXPECT_THAT(called, IsEmpty());
    advance(0.02);
    EXPECT_THAT(called, ElementsAre("replay(767, 203)"));

    // The count neither goes below 0 nor calls back a second time.
    advance(10);
    EXPECT_EQ(called.size(), 1);
    EXPECT_TRUE(node("0").visible);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(TamroGUITest, ASceneThatClosesOnHomeIsNotReplayed)
{
    showReplay();
    advance(3);
    engine().tap(node("ButtonHome1.png").position);
    // The countdown has seconds left here; after the cleanup of its layer it must not fire, so
    // home stays the only call.
    GlobalVar::layerCleanup(layer);
    advance(10);
    EXPECT_THAT(called, ElementsAre("home(599, 203)"));
}

TEST_F(TamroGUITest, TheTitleComesFromTheRunningSongsFolder)
{
    TamroRes::currentSceneName = "SceneLaguF1BiriBiriTertinggal";
    const std::string title = TamroRes::getCurrentPath() + "gfx/Judul.png";
    // Any picture will do as the title; what counts is that it lies in the running song's folder.
    files::write(title, files::read("gfx/ButtonHome1.png").value());
    for (const int number : {0, 22, 16}) {
        TamroGUI::indexLagu = number;
        showReplay();
    }
    advance(1);
    // Three panels were asked for, but just one title picture results, and the numbers without one
    // log no error.
    EXPECT_EQ(nodes("Judul.png").size(), 1);
    EXPECT_TRUE(isNear(node(title).position, {683, 384 + 140}));
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(TamroGUITest, TheExitPanelDarkensTheSceneAnswersTouchesAndFadesAway)
{
    const auto close = [this] { TamroGUI::closePanelExit(layer, [this] { called.emplace_back("closed"); }); };
    // Closing before any panel is open does nothing: no "closed" turns up ahead of the three
    // buttons' calls below.
    close();
    layer->addChild(std::make_unique<ColorLayer>(Color::white));
    TamroGUI::showPanelExit(layer, 99, noting("close"), noting("quit"), noting("review"));
    advance(1);
    EXPECT_THAT(take(journal::Kind::sound), ElementsAre("sfx/touch2.ogg"));
    // White drops from 255 to 55 near the window's corner, so the darkening reaches beyond the
    // panel.
    EXPECT_TRUE(isNear(pixel(5, 5), {55, 55, 55}));

    for (const char* button : {"ButtonClose1.png", "ButtonKeluar1.png", "ButtonReview1.png"})
        engine().tap(node(button).position);
    close();
    // The close callback waits for the fade: it has not come after 0.2 seconds and has after 0.3.
    advance(0.2);
    EXPECT_THAT(called, ElementsAre("close(1066, 535)", "quit(151, 688)", "review(683, 156)"));
    advance(0.1);
    EXPECT_EQ(called.back(), "closed");
    EXPECT_THAT(nodes(), IsEmpty());
}

} // namespace
} // namespace sonarin::test
