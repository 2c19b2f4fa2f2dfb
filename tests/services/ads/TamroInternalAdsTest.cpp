/*
 * Runs the house-ad client against a scripted server: a test arranges answers, launches the app,
 * moves the clock and counts the requests for the list. Answers have to be in place before the
 * clock step that sets off the request meant to get them. A failed list or picture has the list
 * asked for again 25 seconds later.
 */
#include "services/ads/TamroInternalAds.h"

#include "support/AdsTest.h"

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TamroInternalAdsTest : public AdsTest {
protected:
    TamroInternalAdsTest() { settings().nativeAds.url.clear(); }

    std::vector<std::string> opened()
    {
        TamroInternalAds::openAd(1);
        return take(journal::Kind::url);
    }
};

TEST_F(TamroInternalAdsTest, AnyFailedDownloadIsRetriedEveryTwentyFiveSeconds)
{
    // A picture left on disk by an earlier run must not make the unit count as loaded.
    files::write(dataDir() / "files/internal/unit1_ads.png", "of the last run");
    launchAds();
    EXPECT_EQ(settledRequests(listPath, 1), 1);
    EXPECT_FALSE(TamroInternalAds::isAdLoaded(1));
    EXPECT_THAT(opened(), IsEmpty());

    server.serve(listPath, houseAd(0, "/missing.png"));
    advance(24, 1);
    EXPECT_EQ(settledRequests(listPath, 1), 1);
    emptyLayer();
    // 24 seconds and this one make 25, so emptyLayer() in between has not restarted the wait.
    advance(1, 1);
    EXPECT_EQ(settledRequests("/missing.png", 1), 1);
    EXPECT_THAT(opened(), IsEmpty());

    server.serve(listPath, houseAd(1));
    advance(25, 1);
    awaitFile("internal/unit1_ads.png");
    EXPECT_THAT(opened(), ElementsAre(server.url(clickPath)));
    // Four more waits pass without a request; the three were the 404, the list with the missing
    // picture and the good list.
    advance(100, 1);
    EXPECT_EQ(settledRequests(listPath, 3), 3);
}

TEST_F(TamroInternalAdsTest, AListOrPictureTooSlowOrTooLargeIsRetriedAndOnesAtTheLimitsAreShown)
{
    using namespace std::chrono_literals;
    downloadLimits().adAnswer.deadline = 1s;
    const std::int64_t listCap = downloadLimits().adAnswer.maxBytes;
    const std::int64_t pictureCap = downloadLimits().picture.maxBytes;
    EXPECT_EQ(listCap, 1 << 20);
    EXPECT_EQ(pictureCap, 4 << 20);
    std::string list = houseAd(1, "/big.png");
    // Spaces after the JSON keep it valid, so only its size can have it refused.
    list.resize(listCap + 1, ' ');

    server.trickle(listPath, 100ms);
    launchAds();
    std::this_thread::sleep_for(1500ms);
    int asked = settledRequests(listPath, 1);
    // The next answer is arranged before each call, because the retry made here already fetches
    // it; the name given is that of the trouble just past.
    const auto expectRetry = [&](const char* trouble) {
        SCOPED_TRACE(trouble);
        EXPECT_FALSE(TamroInternalAds::isAdLoaded(1));
        advance(25, 1);
        EXPECT_EQ(settledRequests(listPath, asked + 1), asked + 1);
        ++asked;
    };
    server.stream(listPath, {.pattern = list, .announced = false});
    expectRetry("a trickle");
    list.pop_back();
    server.serve(listPath, list);
    server.stream("/big.png", {.size = pictureCap + 1});
    expectRetry("a list one byte too long");
    // The list of exactly 1048576 bytes was accepted, or its picture would not have been asked
    // for.
    EXPECT_EQ(settledRequests("/big.png", 1), 1);
    server.stream("/big.png", {.size = pictureCap, .announced = false});
    expectRetry("a picture one byte too long");

    awaitFile("internal/unit1_ads.png");
    EXPECT_TRUE(TamroInternalAds::isAdLoaded(1));
    advance(25, 1);
    EXPECT_EQ(settledRequests(listPath, asked), asked);
}

TEST_F(TamroInternalAdsTest, AMalformedListChangesNothingAndIsNotRetried)
{
    // The title is sound, but 7 is no ad, and then the title is not taken either.
    server.serve(listPath, R"({"title_id": "Mewarnai", "ads": [7]})");
    launchAds();
    awaitFile("internal/TAMAds.json");
    advance(60, 1);
    EXPECT_EQ(settledRequests(listPath, 1), 1);
    EXPECT_EQ(TamroInternalAds::getAdTitleID(), "");
}

TEST_F(TamroInternalAdsTest, AnEleventhPictureTakesTheFirstOnesSlotAndAnEmptyOneIsNotLoaded)
{
    std::string units = fmt::format(R"({{"id_unit": 1, "url_image": "{}"}})", server.url("/icon.png"));
    for (int id = 2; id <= 11; ++id)
        units += fmt::format(R"(, {{"id_unit": {}, "url_image": "{}"}})", id, server.url("/empty.png"));
    server.serve(listPath, R"({"ads": [)" + units + "]}");
    server.serve("/empty.png", "");
    launchAds();
    for (int id = 2; id <= 11; ++id) {
        awaitFile(fmt::format("internal/unit{}_ads.png", id));
        EXPECT_FALSE(TamroInternalAds::isAdLoaded(id));
    }
    advance(25, 1);
    // An empty picture is a finished download, so it sets off no retry.
    EXPECT_EQ(settledRequests(listPath, 1), 1);
    // Unit 1 had a good picture, but with ten slots unit 11 lands on its slot.
    EXPECT_FALSE(TamroInternalAds::isAdLoaded(1));
    EXPECT_EQ(server.requests("/v1/ads_view/2/com.example.sonarin/android"), 0);
}

} // namespace
} // namespace sonarin::test
