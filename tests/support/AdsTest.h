#pragma once

#include "engine/net/Net.h"
#include "services/GlobalVar.h"
#include "services/Settings.h"
#include "services/ads/NativeAds.h"
#include "support/SongTest.h"
#include "support/TestServer.h"
#include "support/Waiting.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <map>
#include <mutex>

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
        settings().catalogue = {server.url(), "anak", "rahasia"};
        settings().houseAds.url = settings().nativeAds.url = settings().geolocation.url = server.url();
        options.caFile = server.caFile();
        serve("/icon.png", files::read(SONARIN_BUILD_DIR "/content/server/ads/native.png").value());
    }

    void answer(const std::string& path, httplib::Server::Handler handler)
    {
        const std::lock_guard lock(mutex_);
        handlers_[path] = std::move(handler);
    }

    void serve(const std::string& path, const std::string& body)
    {
        answer(path, [body](auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
    }

    void hang(const std::string& path)
    {
        answer(path, [this](auto&, auto&) { server.hang(); });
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
        EXPECT_TRUE(waitUntil([&] { return requests(path) > 0; })) << path;
        const std::lock_guard lock(mutex_);
        return targets_[path].at(0);
    }

    int requests(const std::string& path)
    {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(targets_[path].size());
    }

    /// How often the path has been asked for, once at least `expected` requests and all that they set off have had
    /// their answers.
    int settledRequests(const std::string& path, int expected)
    {
        EXPECT_TRUE(waitUntil([&] { return requests(path) >= expected; })) << path;
        for (int round = 0; round < 4; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            net::fetchText(server.url("/icon.png"), std::chrono::seconds(30));
            mainQueue::drain();
        }
        return requests(path);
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

    static bool isOnDisk(const std::string& file) { return files::exists(files::writablePath() + file); }

    static void awaitFile(const std::string& file)
    {
        ASSERT_TRUE(waitUntil([&] { return isOnDisk(file); })) << file;
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response)
    {
        EXPECT_TRUE(request.path.starts_with("/Rivar") || !request.has_header("Authorization")) << request.path;
        std::unique_lock lock(mutex_);
        targets_[request.path].push_back(request.target);
        const auto handler = handlers_[request.path];
        lock.unlock();
        if (handler)
            handler(request, response);
        else
            response.status = 404;
    }

    std::mutex mutex_;
    std::map<std::string, httplib::Server::Handler> handlers_;
    std::map<std::string, std::vector<std::string>> targets_;

protected:
    TestServer server{[this](httplib::Server& routes) { routes.Get(".*", std::bind_front(&AdsTest::respond, this)); }};
};

} // namespace sonarin::test
