/*
 * Puts the app's platform calls to work, namely toasts, update dialogs, store pages and blocking
 * fetches, and checks their traces in the overlay, the journal and the time taken. The fixture
 * reads the text nodes of the overlay with their positions, so a test finds a dialog by its
 * wording and taps where the words stand. Opened addresses are not followed but taken from the
 * journal, and time in the app moves on by advance(). The network tests talk to a TestServer,
 * whose certificate has to be in the options before launchApp().
 */
#include "bridge/Bridge.h"
#include "engine/net/Net.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/TamroRes.h"
#include "support/AppTest.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ownStorePage = "https://store.example.com/details?id=com.example.sonarin";

class DesktopJavaTest : public AppTest {
protected:
    // Keyed by the text itself, so two nodes with the same words count as one, and matchers see
    // the words in sorted order.
    static std::map<std::string, Vec2> overlayTexts()
    {
        std::map<std::string, Vec2> texts;
        for (const NodeInfo& node : inspect(sceneManager().overlay()))
            if (node.text)
                texts[*node.text] = node.position;
        return texts;
    }

    // Words that are not on show make at() throw, which fails the test at once instead of tapping
    // somewhere else.
    static void tapText(const std::string& text) { engine().tap(overlayTexts().at(text)); }

    /// Whether a touch gets through the overlay to a button in the scene.
    bool sceneCanBeTouched(Vec2 point)
    {
        // The button writes to this local, so only a touch that is delivered within tap() itself
        // counts.
        bool touched = false;
        const auto touch = [&](Node*) { touched = true; };
        emptyLayer().addChild(TamroRes::button("ButtonHome1.png", "ButtonHome2.png", touch, point));
        engine().tap(point);
        return touched;
    }
};

TEST_F(DesktopJavaTest, AToastReplacesTheLastBlocksNothingAndGoesByItself)
{
    launchApp();
    GlobalVar::jniDisplayToast("Lagu satu", 1000);
    GlobalVar::jniDisplayToast("Lagu dua", 1000);
    advance(2);
    EXPECT_THAT(overlayTexts(), ElementsAre(testing::Key("Lagu dua")));
    EXPECT_TRUE(sceneCanBeTouched(overlayTexts().at("Lagu dua")));
    // Five seconds in all since the toast appeared: it was still up after two.
    advance(3);
    EXPECT_THAT(overlayTexts(), IsEmpty());
}

TEST_F(DesktopJavaTest, AnOptionalUpdateCanBePutOffOrTaken)
{
    launchApp();
    for (const char* choice : {"Nanti", "Perbarui"}) {
        bridge::showDialogUpdate(false);
        EXPECT_FALSE(sceneCanBeTouched({50, 50}));
        tapText(choice);
        EXPECT_TRUE(sceneCanBeTouched({50, 50}));
    }
    // Both rounds are read together. A single address shows that "Perbarui" opened the store and
    // "Nanti" did not.
    EXPECT_THAT(take(journal::Kind::url), ElementsAre(ownStorePage));
}

TEST_F(DesktopJavaTest, TheBackKeyPutsAnOptionalUpdateOffAndGoesNoFurther)
{
    launchApp();
    enter(SceneUtamaMenu::scene());
    bridge::showDialogUpdate(false);
    engine().pressBack();
    EXPECT_THAT(overlayTexts(), IsEmpty());
    EXPECT_THAT(nodes("PanelExit.png"), IsEmpty());
    // With the dialog gone, the same key reaches the scene, which proves that the first press was
    // swallowed and not merely without effect here.
    engine().pressBack();
    EXPECT_THAT(nodes("PanelExit.png"), testing::SizeIs(1));
}

TEST_F(DesktopJavaTest, AForcedUpdateOnlyLeadsToTheStore)
{
    launchApp();
    // Paused beforehand, so the dialog has to appear and take its tap without a running scene.
    sceneManager().pause();
    bridge::showDialogUpdate(true);
    EXPECT_FALSE(overlayTexts().contains("Nanti"));
    tapText("Perbarui");
    engine().pressBack();
    advance(60);
    EXPECT_THAT(take(journal::Kind::url), ElementsAre(ownStorePage));
    EXPECT_FALSE(sceneCanBeTouched({50, 50}));
}

TEST_F(DesktopJavaTest, StorePagesOpenInTheBrowser)
{
    launchApp();
    GlobalVar::jniShowRate();
    // The ampersand has to arrive as %26, or "b" would be read as a second parameter of the query.
    GlobalVar::jniOpenOtherApps("a&b");
    EXPECT_THAT(take(journal::Kind::url), ElementsAre(ownStorePage, "https://store.example.com/details?id=a%26b"));
}

TEST_F(DesktopJavaTest, TheInternetCheckAndTheFetchAreRealAndGiveUpSoon)
{
    TestServer server([&](httplib::Server& routes) {
        routes.Get("/text", [](const auto&, auto& response) { response.set_content("halo", "text/plain"); });
        routes.Get("/stalled", [&](const auto&, auto&) { server.hang(); });
    });
    options.caFile = server.caFile();
    launchApp();
    // False until the catalogue's address is that of the test server, and true after it, so the
    // answer depends on a real connection.
    EXPECT_FALSE(GlobalVar::jniHasInternet());

    // A busy machine may need more than one try.
    settings().catalogue.url = server.url();
    EXPECT_TRUE(waitUntil(GlobalVar::jniHasInternet));
    EXPECT_TRUE(waitUntil([&] { return GlobalVar::jniGetStringFromURL(server.url("/text")) == "halo"; }));

    const auto stalled = [&] { EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/stalled")), ""); };
    // Half of the usual stall timeout as the limit shows that the blocking call has a shorter
    // patience than other requests.
    EXPECT_LT(timeOf(stalled), net::Options{}.stallTimeout / 2);
}

TEST_F(DesktopJavaTest, TheBlockingCallsOfOneFrameShareItsPatience)
{
    using namespace std::chrono_literals;
    TestServer server([&](httplib::Server& routes) { routes.Get(".*", [&](const auto&, auto&) { server.hang(); }); });
    options.caFile = server.caFile();
    settings().catalogue.url = server.url();
    launchApp();

    // Twice as often as there are frames, the app makes both calls; the time that they take adds up frame by frame.
    std::map<std::chrono::steady_clock::time_point, std::chrono::nanoseconds> frames;
    // Keeps the callback idle until advance() is about to run, since frameStart().value() throws
    // when there is no frame.
    bool inFrames = false;
    sceneManager().every(0.01, [&] {
        if (inFrames)
            frames[engine().frameStart().value()] += timeOf([&] {
                EXPECT_FALSE(GlobalVar::jniHasInternet());
                EXPECT_EQ(GlobalVar::jniGetStringFromURL(server.url("/stalled")), "");
            });
    });
    inFrames = true;
    advance(0.05);
    // One frame would not tell a patience per frame from one for the whole run.
    EXPECT_GE(frames.size(), 2);
    for (const auto& [start, taken] : frames) {
        // The lower bound shows that every frame gets its patience anew, the upper one that its
        // calls share it: four calls waiting 800 ms each would come to 3.2 s.
        EXPECT_GT(taken, 800ms);
        EXPECT_LT(taken, 1s);
    }
}

} // namespace
} // namespace sonarin::test
