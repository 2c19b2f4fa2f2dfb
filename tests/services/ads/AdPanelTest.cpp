/*
 * Runs the menu and a song scene against a scripted server and checks which ad their panels show
 * and which page a tap opens. The server's answers decide between the native ad, the in-house ad
 * and the offline one, in that order of preference. A panel keeps the ad it was built with, so a
 * test lets the ad arrive first and enters the scene afterwards. Taps are judged by the addresses
 * in the URL journal.
 */
#include "scenes/menu/SceneUtamaMenu.h"
#include "support/AdsTest.h"

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 corner{1311, 713};

class AdPanelTest : public AdsTest {
protected:
    // Returns the addresses opened since the URL journal was last taken, so one left over from an
    // earlier step would show up here too.
    std::vector<std::string> tap(Vec2 point)
    {
        engine().tap(point);
        return take(journal::Kind::url);
    }

    // The panel lies further down the menu: the drag scrolls by 720 units, and the wait lets the
    // page come to rest before the position is read.
    static NodeInfo scrollToPanel()
    {
        engine().drag({5, 20}, {5, 740});
        advance(0.6);
        return node("NativePanelPanjang.png");
    }

    /// Both panels show that source, and lead to `url`.
    void expectShown(const std::string& source, const std::string& icon, const std::string& name,
                     const std::string& url)
    {
        enter(SceneUtamaMenu::scene());
        const NodeInfo panel = scrollToPanel();
        EXPECT_EQ(panel.name, source);
        EXPECT_TRUE(isNear(node(icon).position, panel.position + Vec2{-195, -12}));
        EXPECT_THAT(nodes(name), SizeIs(1));
        EXPECT_THAT(tap(panel.position), ElementsAre(url));

        enter(song(3).scene());
        EXPECT_EQ(node("NativePanelIcon.png").name, source);
        EXPECT_TRUE(isNear(node(icon).position, corner));
        EXPECT_THAT(tap(corner), ElementsAre(url));
        // The corner's touch area ends less than 50 units to the left of its centre.
        EXPECT_THAT(tap(corner - Vec2{50, 0}), IsEmpty());
    }
};

TEST_F(AdPanelTest, ShowsTheNativeAdBeforeTheInHouseOneBeforeTheOfflineOne)
{
    server.serve("/ad", "This answer puts the next one off for a minute");
    launchAds();
    // The list must have been asked for once, without an ad in the answer, before the server
    // starts to give one; the client then asks again within the 25 seconds below.
    settledRequests(listPath, 1);
    expectShown("OFFLINE_ADS", "native_data/icon.png", "Tovani Musik", offlineAdPage);

    server.serve(listPath, houseAd());
    advance(25, 1);
    awaitFile("internal/unit1_ads.png");
    awaitFile("ad.json");
    expectShown("INTERNAL_ADS", "unit1_ads.png", "Mewarnai", server.url(clickPath));
    // One view for the menu's panel and one for the song's. The count is still 2 after the native
    // ad has been shown, as that is not a view of the in-house ad.
    EXPECT_EQ(settledRequests(viewPath, 2), 2);

    server.serve("/ad", nativeAd("Ceria"));
    // Leaves the song scene before the wait for the next native ad, which is asked for 61 seconds
    // after the last answer.
    emptyLayer();
    awaitNativeAd(61);
    expectShown("NATIVE_ADS", "adicon3.png", "Tentang Ceria", "https://example.org/Ceria");
    // The icon is scaled to 55 units from 240 pixels, a factor of about 0.229.
    EXPECT_NEAR(node("adicon3.png").scale.x, 55.0 / 240, 0.001);
    EXPECT_EQ(settledRequests(viewPath, 2), 2);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(AdPanelTest, TheCornerOpensTheAdThatItShowsEvenAfterAnotherHasArrived)
{
    server.serve("/ad", nativeAd("first"));
    launchAds();
    awaitNativeAd(4);
    enter(song(3).scene());
    server.serve("/ad", nativeAd("second"));
    // The second ad arrives while the scene is open, and the corner still opens the first; only
    // the scene entered after that takes up the second.
    awaitNativeAd(61);
    EXPECT_THAT(tap(corner), ElementsAre("https://example.org/first"));

    enter(song(3).scene());
    EXPECT_THAT(tap(corner), ElementsAre("https://example.org/second"));
}

TEST_F(AdPanelTest, AnInHousePictureThatIsRubbishLeavesThePanelWithoutAnIcon)
{
    server.serve(listPath, houseAd(1, "/rubbish.png"));
    server.serve("/rubbish.png", "rubbish");
    launchAds();
    // The rubbish does get stored under the picture's name, so it is the panel that has to cope
    // with a file it cannot show. The tap still leads to the ad's page.
    awaitFile("internal/unit1_ads.png");
    enter(song(3).scene());
    EXPECT_THAT(nodes("unit1_ads.png"), IsEmpty());
    EXPECT_THAT(tap(corner), ElementsAre(server.url(clickPath)));
}

TEST_F(AdPanelTest, TheLongPanelTakesOnlyATapAndGoesWithItsPage)
{
    launchAds();
    enter(SceneUtamaMenu::scene());
    advance(1);
    tap(GlobalVar::at({716, 699}));
    const Vec2 panel = scrollToPanel().position;
    EXPECT_THAT(nodes("NativePanelPanjang.png"), SizeIs(1));
    EXPECT_THAT(tap(panel), ElementsAre(offlineAdPage));
    // A drag that starts on the panel scrolls the page; 11 units of movement are already too many
    // for a tap.
    engine().drag(panel, panel + Vec2{0, 11});
    EXPECT_THAT(take(journal::Kind::url), IsEmpty());

    tap(GlobalVar::at({438, 699}));
    EXPECT_THAT(nodes("native_data/Ad.png"), IsEmpty());
}

TEST_F(AdPanelTest, TheTimeThatAFetchBlocksCountsForTheSongsTimeline)
{
    using Clock = std::chrono::steady_clock;
    // The test compares scene time with real time, so the engine must follow the real clock here.
    options.manualClock = false;
    startSong(3);
    // The download is refused at once, and the fetch that follows hangs until it is given up.
    server.answer("/ad", [this](auto&, httplib::Response& response) {
        if (server.requests("/ad") > 2)
            server.hang();
        response.status = 503;
    });

    Scene& scene = *sceneManager().runningScene();
    std::vector<std::pair<Clock::time_point, Duration>> frames;
    scene.scheduleEachFrame([&] {
        // The times are noted before the check for the end, so the last pair is taken after the
        // hanging fetch has given up and spans the time it blocked.
        frames.emplace_back(Clock::now(), scene.time());
        if (server.requests("/ad") >= 3) // The launch's fetch, the download, and the fetch that hung.
            sceneManager().end();
    });
    engine().run();
    // If the blocked time were cut from the scene's clock, the left value would fall short of the
    // right by the length of the hang, and the song would lag behind its sound.
    EXPECT_NEAR(toSeconds(frames.back().second - frames.front().second),
                toSeconds(frames.back().first - frames.front().first), 0.4);
}

// Each parameter names one way in which the native ad, the in-house list and the location service
// all fail together; the outcome must be the same for all four.
class BrokenAdServicesTest : public AdPanelTest, public testing::WithParamInterface<std::string> {};

TEST_P(BrokenAdServicesTest, TheAppReachesTheMenuAndShowsTheOfflineAd)
{
    for (const char* path : {"/ad", listPath, "/json/"}) {
        if (GetParam() == "hanging")
            server.stall(path);
        if (GetParam() == "rubbish")
            server.serve(path, R"({"items": "\u0000", "ads": [[{}]], "country": []})");
    }
    if (GetParam() == "refusing" || GetParam() == "unset")
        settings().houseAds.url = settings().nativeAds.url = settings().geolocation.url =
            GetParam() == "unset" ? "" : "https://127.0.0.1:1";

    server.serve("/Rivar/songsdata/data.json", R"({"songs": []})");
    install(song(3));
    ASSERT_TRUE(reachesMenu());
    expectShown("OFFLINE_ADS", "native_data/icon.png", "Tovani Musik", offlineAdPage);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BrokenAdServicesTest, testing::Values("refusing", "hanging", "rubbish", "unset"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace sonarin::test
