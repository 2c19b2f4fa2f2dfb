#pragma once

#include "engine/net/Net.h"
#include "services/DownloadLimits.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/ads/NativeAds.h"
#include "support/ScriptedServer.h"
#include "support/Served.h"
#include "support/SongTest.h"
#include "support/Waiting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace sonarin::test {

/// The app with one server for the three ad services, which answers 404 to all that the test has not arranged.
/// Nothing that arrives is delivered until the clock moves or the test waits.
class AdsTest : public SongTest {
protected:
    static constexpr const char* listPath = "/v1/ads_request/com.example.sonarin/android";
    static constexpr const char* viewPath = "/v1/ads_view/1/com.example.sonarin/android";
    static constexpr const char* clickPath = "/v1/ads_click/1/com.example.sonarin/android";
    static constexpr const char* offlineAdPage = "https://store.example.com/details?id=com.example.tovanimusik";

    AdsTest()
    {
        settings().catalogue = server.asCatalogue();
        settings().houseAds.url = settings().nativeAds.url = settings().geolocation.url = server.url();
        options.caFile = server.caFile();
        server.serve("/icon.png", files::read(served("ads/native.png")).value());
    }

    /// Its view is reported to "/seen/NAME", and it leads to "https://example.org/NAME".
    std::string nativeAd(const std::string& name, const std::string& icon = "/icon.png") const
    {
        return fmt::format(R"({{"items": [{{"displayed_advertiser": "{0}", "title": "Tentang {0}",
            "creative_url": "{1}{2}", "imp_url": "{1}/seen/{0}", "click_url": "https://example.org/{0}"}}]}})",
                           name, server.url(), icon);
    }

    std::string houseAd(int clickable = 1, const std::string& picture = "/icon.png") const
    {
        return fmt::format(R"({{"title_id": "Mewarnai", "desc_id": "Ayo mewarnai",
            "ads": [{{"id_unit": 1, "clickable": {}, "url_image": "{}"}}]}})",
                           clickable, server.url(picture));
    }

    /// Waits for the request, and gives what it asked for.
    std::string firstTarget(const std::string& path)
    {
        EXPECT_TRUE(waitUntil([&] { return server.requests(path) > 0; })) << path;
        return server.targets(path).at(0);
    }

    /// How often the path has been asked for, once at least `expected` requests and all that they set off have had
    /// their answers.
    int settledRequests(const std::string& path, int expected)
    {
        EXPECT_TRUE(waitUntil([&] { return server.requests(path) >= expected; })) << path;
        for (int round = 0; round < 4; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            net::fetchText(server.url("/icon.png"), std::chrono::seconds(30));
            mainQueue::drain();
        }
        return server.requests(path);
    }

    /// Launches the app on an empty scene.
    void launchAds()
    {
        install(song(3));
        emptyLayer();
    }

    /// Lets the native-ad client's clock run, and waits until it has its ad.
    static void awaitNativeAd(double seconds)
    {
        advance(seconds, 1);
        ASSERT_TRUE(waitUntil([] { return !NativeAds::isOfflineMode(); }));
    }

    static bool isOnDisk(const std::string& file) { return files::exists(writable(file)); }

    static void awaitFile(const std::string& file)
    {
        ASSERT_TRUE(waitUntil([&] { return isOnDisk(file); })) << file;
    }

    ScriptedServer server;
};

} // namespace sonarin::test
