#include "engine/scene/Sprite.h"
#include "support/AdsTest.h"

#include <future>

namespace sonarin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// An attempt is two requests: the download of the answer, and the fetch ahead. The launch makes a fetch too.
class NativeAdsTest : public AdsTest {
protected:
    /// Checks that the next attempt begins after so many seconds and no sooner, and lets it end.
    void expectAttemptAfter(int seconds)
    {
        const int before = server.requests("/ad");
        advance(seconds - 1, 1);
        EXPECT_EQ(settledRequests("/ad", before), before);
        advance(1, 1);
        EXPECT_TRUE(NativeAds::isOfflineMode());
        EXPECT_EQ(settledRequests("/ad", before + 2), before + 2);
    }

    static std::string shownIcon() { return NativeAds::getAdvertiserIcon()->describe()->file; }
};

TEST_F(NativeAdsTest, AsksEveryFiveTicksUntilItIsAnsweredAndThenEverySixtyOne)
{
    launchAds();
    EXPECT_EQ(firstTarget("/ad"), "/ad?adspot_id=sonarin0001&ad_type=5&audience_id_type=3&os=android&number=1");
    expectAttemptAfter(4);
    emptyLayer();
    expectAttemptAfter(5);
    EXPECT_EQ(shownIcon(), "native_data/icon.png");
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Tovani Musik");

    server.serve("/ad", "<html>This is no ad at all</html>");
    expectAttemptAfter(5);
    server.serve("/ad", nativeAd("a", "/missing.png"));
    expectAttemptAfter(61);
    EXPECT_TRUE(NativeAds::isOfflineMode());

    server.serve("/ad", nativeAd("a"));
    expectAttemptAfter(61);
    awaitNativeAd(0);
    expectAttemptAfter(61);
    EXPECT_THAT(take(journal::Kind::error), IsEmpty());
}

TEST_F(NativeAdsTest, AnAnswerOrIconTooSlowOrTooLargeLeavesTheClientWaiting)
{
    using namespace std::chrono_literals;
    downloadLimits().adAnswer.deadline = 1s;
    const std::int64_t answerCap = downloadLimits().adAnswer.maxBytes;
    const std::int64_t iconCap = downloadLimits().picture.maxBytes;
    std::string answer = nativeAd("a", "/big.png");
    answer.resize(answerCap + 1, ' ');

    server.trickle("/ad", 100ms);
    launchAds();
    expectAttemptAfter(4);
    server.stream("/ad", {.pattern = answer, .announced = false});
    expectAttemptAfter(5);
    EXPECT_EQ(server.requests("/big.png"), 0);

    answer.pop_back();
    server.serve("/ad", answer);
    server.stream("/big.png", {.size = iconCap + 1});
    expectAttemptAfter(5);
    EXPECT_EQ(settledRequests("/big.png", 1), 1);
    EXPECT_TRUE(NativeAds::isOfflineMode());

    server.stream("/big.png", {.size = iconCap, .announced = false});
    awaitNativeAd(61);
}

TEST_F(NativeAdsTest, ARequestUnderWayIsNotStartedAgain)
{
    server.serve("/ad", nativeAd("a", "/slow.png"));
    server.stall("/slow.png");
    launchAds();
    expectAttemptAfter(4);
    advance(200, 1);
    EXPECT_EQ(settledRequests("/ad", 3), 3);
    EXPECT_TRUE(NativeAds::isOfflineMode());
}

TEST_F(NativeAdsTest, KeepsTheThreeNewestIconsAndReportsOneViewOfEachAdThatIsShown)
{
    launchAds();
    for (const std::string name : {"a", "b", "c", "d"}) {
        server.serve("/ad", nativeAd(name));
        awaitNativeAd(name == "a" ? 4 : 61);
        if (name == "c")
            continue;
        EXPECT_EQ(NativeAds::getAdvertiserName(), name);
        EXPECT_EQ(NativeAds::getTitle(), "Tentang " + name);
        EXPECT_TRUE(shownIcon().starts_with(files::writablePath()));
        EXPECT_EQ(settledRequests("/seen/" + name, 1), 1);
    }
    EXPECT_EQ(server.requests("/seen/c"), 0);
    EXPECT_TRUE(shownIcon().ends_with("/adicon6.png"));
    EXPECT_TRUE(!isOnDisk("adicon3.png") && isOnDisk("adicon4.png") && isOnDisk("adicon5.png"));
}

TEST_F(NativeAdsTest, TheTextFetchedAheadStandsInForAShortAnswer)
{
    server.serve("/ad", nativeAd("early"));
    launchAds();
    server.serve("/ad", R"({"items": [1]})");
    awaitNativeAd(4);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "early");

    expectAttemptAfter(61);
    EXPECT_TRUE(NativeAds::isOfflineMode());
}

TEST_F(NativeAdsTest, AnAdWithMissingKeysIsReportedAndEndsTheSearchForTheCountry)
{
    server.serve("/ad",
                 fmt::format(R"({{"items": [{{"creative_url": "{}", "click_url": "", "displayed_advertiser": ""}}]}})",
                             server.url("/unwanted.png")));
    launchAds();
    expectAttemptAfter(4);
    EXPECT_THAT(take(journal::Kind::java),
                Contains("FirebaseWrapper.logEvent(PERINGATAN, Native_Key invalid : imp_url. title. )"));
    EXPECT_EQ(server.requests("/unwanted.png"), 0);

    server.serve("/ad", nativeAd("a"));
    awaitNativeAd(61);
    EXPECT_EQ(settledRequests("/json/", 1), 1);
}

TEST_F(NativeAdsTest, AsksForTheCountryWithEachAdUntilItKnowsIt)
{
    server.serve("/ad", nativeAd("a"));
    launchAds();
    EXPECT_EQ(settledRequests("/json/", 1), 1);
    server.serve("/json/", R"({"country": "Indonesia"})");
    awaitNativeAd(4);
    awaitFile("location.json");
    awaitNativeAd(61);
    EXPECT_EQ(settledRequests("/json/", 2), 2);
}

TEST_F(NativeAdsTest, ALateCountryNeitherEndsAnAdRequestNorIsTakenForItsAnswer)
{
    std::promise<void> country;
    std::promise<void> icon;
    const auto afterward = [](std::promise<void>& signal, std::string body) {
        return [given = signal.get_future().share(), body](auto&, httplib::Response& response) {
            given.wait();
            response.set_content(body, "text/plain");
        };
    };
    server.answer("/json/", afterward(country, R"({"country": "Indonesia"})"));
    server.answer("/slow.png", afterward(icon, "picture"));
    server.serve("/ad", nativeAd("a", "/slow.png"));
    launchAds();
    expectAttemptAfter(4);

    country.set_value();
    awaitFile("location.json");
    EXPECT_TRUE(NativeAds::isOfflineMode());
    icon.set_value();
    awaitNativeAd(0);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "a");
}

TEST_F(NativeAdsTest, AnIconThatIsNoPictureTakesTheClientOfflineUnseen)
{
    server.serve("/ad", nativeAd("a", "/rubbish.png"));
    server.serve("/rubbish.png", "rubbish");
    launchAds();
    awaitNativeAd(4);
    EXPECT_EQ(shownIcon(), "native_data/icon.png");
    EXPECT_TRUE(NativeAds::isOfflineMode());
    NativeAds::TextAdsClickCallback(nullptr);
    EXPECT_THAT(take(journal::Kind::url), ElementsAre(offlineAdPage));
    EXPECT_EQ(settledRequests("/seen/a", 0), 0);
}

TEST_F(NativeAdsTest, OnlyWebAddressesAreFetchedOrOpened)
{
    const auto adWith = [](const std::string& icon) {
        return fmt::format(R"({{"items": [{{"displayed_advertiser": "a", "title": "a", "creative_url": "{}",
                                           "imp_url": "file:///dev/zero", "click_url": "file:///bin/sh"}}]}})",
                           icon);
    };
    server.serve("/ad", adWith("file://" + served("ads/native.png")));
    launchAds();
    expectAttemptAfter(4);
    EXPECT_FALSE(isOnDisk("adicon3.png"));

    server.serve("/ad", adWith(server.url("/icon.png")));
    awaitNativeAd(61);
    shownIcon();
    NativeAds::TextAdsClickCallback(nullptr);
    EXPECT_THAT(take(journal::Kind::url), IsEmpty());
}

} // namespace
} // namespace sonarin::test
