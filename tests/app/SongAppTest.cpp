/*
 * Launches the whole app and checks what it settles on: the design space for a screen, the stored
 * version, the pause in the background, and the menu after a second launch in one process.
 * Options, settings and stored files are put in place before the launch that is to find them. The
 * relaunch test runs against a scripted server and gathers what each run showed, played and
 * requested, then holds the second run to the first.
 */
#include "catalogue/Catalogue.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "scenes/menu/SceneUtamaMenu.h"
#include "services/GlobalVar.h"
#include "support/AppTest.h"
#include "support/ScriptedServer.h"
#include "support/Served.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace sonarin::test {
namespace {

// A screen and the design space expected for it. The height is always 768 and the width follows
// the screen's shape: 1280x800 gives 768 * 1280 / 800 = 1228.8, expected as 1229. The offset is
// half of what the width has beyond 1024, here 205 / 2 = 102.5, and is negative for a narrower
// screen, as with 960 and -32.
struct Screen {
    Size pixels;
    double designWidth;
    double offset;
    Color edge;
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to print the
// parameter; without it the parameter would appear as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.pixels.width << 'x' << screen.pixels.height;
}

class DesignSpaceTest : public AppTest, public testing::WithParamInterface<Screen> {};

TEST_P(DesignSpaceTest, FollowsTheScreenUpToSixteenByNine)
{
    options.screen = GetParam().pixels;
    launchApp();
    EXPECT_EQ(GlobalVar::winSize, (Size{GetParam().designWidth, 768}));
    EXPECT_EQ(GlobalVar::relativeSize, (Vec2{GetParam().offset, 0}));
    // A point near the corner tells whether the picture reaches the screen's edge. At 2160x1080
    // the width stays at 1366, as for 1920x1080, so the corner lies beside the picture and is
    // black.
    EXPECT_TRUE(isNear(pixel(5, 5), GetParam().edge));
}

INSTANTIATE_TEST_SUITE_P(, DesignSpaceTest,
                         testing::Values(Screen{{1280, 1024}, 960, -32, Color::white},
                                         Screen{{1280, 800}, 1229, 102.5, Color::white},
                                         Screen{{1920, 1080}, 1366, 171, Color::white},
                                         Screen{{2160, 1080}, 1366, 171, Color::black}));

using SongAppTest = AppTest;

TEST_F(SongAppTest, TheLaunchWritesItsVersionOverAnyOther)
{
    // The stored number is higher than the expected 1, so a launch that kept the greater of the
    // two would fail.
    files::write(dataDir() / "store.json", R"({"APP_VERSION": 7})");
    launch(std::make_unique<SongApp>());
    EXPECT_EQ(store::getInt("APP_VERSION"), 1);
}

TEST_F(SongAppTest, TimeAndEverySoundStandStillInTheBackground)
{
    launchApp();
    const int sound = audio::play("sfx/touch.ogg", true);
    engine().enterBackground();
    advance(10);
    EXPECT_EQ(audio::state(sound), audio::State::paused);

    engine().enterForeground();
    advance(1);
    EXPECT_EQ(audio::state(sound), audio::State::playing);
    // The scene's clock reads 1 and not 11, as the 10 that passed in the background do not count.
    EXPECT_EQ(sceneManager().runningScene()->time(), fromSeconds(1));
}

/// What a launch shows and asks for, until its menu has shown the songs of every theme and the other apps.
struct Seen {
    std::vector<std::string> songs;  ///< The icons on each theme's list, theme after theme.
    std::vector<std::string> panels; ///< The source of the ad on the themes page and on the other-apps page.
    std::vector<std::string> heard;
    // The arguments of each showInterstitialAds call, as the Java side got them, such as
    // "(false)".
    std::vector<std::string> interstitials;
    std::map<std::string, int> requests; ///< How often each address was asked for.
};

TEST_F(SongAppTest, ALaunchAfterAnotherInTheProcessOpensTheMenuAsTheFirstDid)
{
    // Each run ends with the native ad's icon and the second house ad's picture on their way; the stop fails them.
    ScriptedServer server;
    settings().catalogue = server.asCatalogue();
    settings().houseAds.url = settings().nativeAds.url = settings().geolocation.url = server.url();
    options.caFile = server.caFile();
    const std::string catalogue = files::read(served("Rivar/songsdata/data.json")).value();
    server.serve("/Rivar/songsdata/data.json", catalogue);
    const auto entries = Catalogue::parse(catalogue).value().entries;
    std::vector<std::string> icons;
    for (const Catalogue::Entry& entry : entries) {
        const std::string icon = entry.song.codename + ".png";
        server.serve("/Rivar/icons/" + icon, files::read(served("Rivar/icons/" + icon)).value());
        icons.push_back(icon);
    }
    const std::string arriving = "/arriving.png";
    // Both the native ad's icon and the second house ad's picture use this address, so each launch
    // is expected to ask for it twice.
    server.stall(arriving);
    server.serve("/ad", fmt::format(R"({{"items": [{{"displayed_advertiser": "Ceria", "title": "Tentang Ceria",
        "creative_url": "{}", "imp_url": "{}", "click_url": "https://example.org/Ceria"}}]}})",
                                    server.url(arriving), server.url("/seen")));
    server.serve("/unit1.png", files::read(served("ads/house.png")).value());
    server.serve("/v1/ads_request/com.example.sonarin/android",
                 fmt::format(R"({{"title_id": "Mewarnai", "ads": [{{"id_unit": 1, "url_image": "{}"}},
                                 {{"id_unit": 2, "url_image": "{}"}}]}})",
                             server.url("/unit1.png"), server.url(arriving)));
    const std::string viewPath = "/v1/ads_view/1/com.example.sonarin/android";

    std::vector<Seen> runs;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "the first launch" : "the second launch");
        // The server lives through both launches and its counts keep growing, so these marks
        // separate this run's requests from the earlier ones.
        const std::size_t asked = server.targets().size();
        const int arrivingAsked = server.requests(arriving);
        const int viewsReported = server.requests(viewPath);

        launchApp(); // The Java side starts the app again in the same process.
        EXPECT_TRUE(waitUntil([&] {
            return files::exists(writable("internal/unit1_ads.png")) && server.requests(arriving) >= arrivingAsked + 1;
        })) << "the house ads' pictures, before any time has passed";
        ASSERT_TRUE(reachesMenu());
        EXPECT_TRUE(waitUntil([&] {
            return server.requests(arriving) >= arrivingAsked + 2 && std::ranges::all_of(icons, [&](const auto& icon) {
                       // The count must exceed the run's index: one request in run 0, two by run
                       // 1. A file left by the first launch is therefore not enough to end the
                       // wait in the second.
                       return server.requests("/Rivar/icons/" + icon) > run && files::exists(writable("icons/" + icon));
                   });
        })) << "the native ad's icon, and the songs' icons";

        // The reference stays valid because the vector grows again only in the next round.
        Seen& seen = runs.emplace_back();
        auto& menu = runningLayer<SceneUtamaMenu>();
        seen.panels.push_back(node("NativePanelPanjang.png").name);
        constexpr int themes = 7;
        for (int theme = 0; theme < themes; ++theme) {
            menu.updateView(SceneUtamaMenu::songsPage, theme);
            // Only tiles whose picture lies in the icons folder are songs. The folder is cut off
            // so that the names can be compared with those in the catalogue, and a song shown
            // under two themes would be listed twice.
            for (const NodeInfo& tile : nodes(".png"))
                if (tile.file.starts_with(writable("icons/")))
                    seen.songs.push_back(std::filesystem::path(tile.file).filename());
        }
        menu.updateView(SceneUtamaMenu::appsPage);
        seen.panels.push_back(node("NativePanelPanjang.png").name);
        // Waits until the views are reported before the requests are counted. A report that
        // arrived later would be missing from this run and could be counted in the next.
        EXPECT_TRUE(waitUntil([&] {
            return server.requests(viewPath) - viewsReported >= std::ranges::count(seen.panels, "INTERNAL_ADS");
        })) << "a view of each house ad shown";

        // Taking the entries also removes them, so the second run does not hold the first one's
        // sounds.
        seen.heard = take(journal::Kind::sound);
        seen.interstitials = javaCalls("showInterstitialAds");
        const std::vector<std::string> targets = server.targets();
        for (auto target = targets.begin() + static_cast<std::ptrdiff_t>(asked); target != targets.end(); ++target)
            ++seen.requests[*target];
    }

    // The first run is checked against fixed expectations, as two equally wrong runs would pass
    // the comparisons below. Each icon must appear exactly once over all themes, in any order; the
    // second run must then repeat the first one's order too.
    EXPECT_THAT(runs[0].songs, testing::UnorderedElementsAreArray(icons));
    EXPECT_THAT(runs[0].panels, testing::Each("INTERNAL_ADS"));
    EXPECT_THAT(runs[0].heard, testing::Contains("sfx/theme.ogg"));
    EXPECT_THAT(runs[0].interstitials, testing::ElementsAre("(false)")) << "the other apps' page's, not the menu's";
    EXPECT_EQ(runs[1].songs, runs[0].songs);
    EXPECT_EQ(runs[1].panels, runs[0].panels);
    EXPECT_EQ(runs[1].heard, runs[0].heard);
    EXPECT_EQ(runs[1].interstitials, runs[0].interstitials);
    EXPECT_THAT(runs[1].requests, testing::ContainerEq(runs[0].requests));
}

} // namespace
} // namespace sonarin::test
