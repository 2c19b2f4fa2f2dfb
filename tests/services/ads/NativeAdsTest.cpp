/*
 * Follows the native ad client through its timing, its downloads, its icons and its reports,
 * against a scripted server. An attempt downloads the answer and then fetches a text ahead through
 * the Java side; a usable answer leads to the icon's download, and the ad goes live when that is
 * done. The tests move the clock in steps of one second and count the server's requests to see
 * when an attempt begins. Those that measure blocking put WatchedJava between the app and the
 * desktop's Java side, which needs the app to be launched by launchWatched.
 */
#include "engine/scene/Sprite.h"
#include "support/AdsTest.h"
#include "support/RawPeer.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace sonarin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The desktop's patience with a frame, which its blocking calls share.
constexpr Duration patience = std::chrono::milliseconds(900);

/// The desktop's Java side, whose fetches ask for the native ad with "&ahead" at the end, so that the server can tell
/// them from the downloads. It notes how long each blocking call in a frame takes.
class WatchedJava : public java::Side {
public:
    /// One blocking call in a frame.
    struct Call {
        std::string method;
        Duration left{}; ///< Of the frame's patience, when it began.
        Duration took{};
    };

    // The notes go to a vector owned by the caller, because java::setSide takes the object itself
    // away. That vector must outlive the Java side.
    explicit WatchedJava(std::vector<Call>& calls) : calls_(calls) {}

    std::optional<java::Value> invoke(const java::Call& call) override
    {
        // Just these two methods are timed; the others pass straight through.
        if (call.method != "getStringFromURL" && call.method != "hasInternetAccess")
            return desktop_.invoke(call);
        // The call is const, so the mark goes into a copy. The address must be the first argument
        // and a string, or at or get throws.
        java::Call marked = call;
        if (call.method == "getStringFromURL")
            marked.arguments.at(0) = std::get<std::string>(call.arguments.at(0)) + "&ahead";
        // Read before the call, as the call itself uses up the frame's time. It is empty outside a
        // frame, and such a call is not noted.
        const auto frameStart = engine().frameStart();
        const auto begun = std::chrono::steady_clock::now();
        auto result = desktop_.invoke(marked);
        // A call that begins 300 milliseconds into its frame has 600 of the 900 left; one that
        // begins after 900 has zero, not a negative amount.
        if (frameStart)
            calls_.push_back({call.method, std::max(Duration::zero(), *frameStart + patience - begun),
                              std::chrono::steady_clock::now() - begun});
        return result;
    }

private:
    desktop::DesktopJava desktop_;
    std::vector<Call>& calls_;
};

/// An attempt is two requests: the download of the answer, and the fetch ahead. The launch makes a fetch too.
class NativeAdsTest : public AdsTest {
protected:
    /// Checks that the next attempt begins after so many seconds and no sooner, and lets it end.
    void expectAttemptAfter(int seconds)
    {
        // The count is relative, so the attempt before must have settled, or its late requests
        // would be taken for the new one.
        const int before = server.requests("/ad");
        advance(seconds - 1, 1);
        EXPECT_EQ(settledRequests("/ad", before), before);
        advance(1, 1);
        // Checked before the requests have settled: an ad that was live is dropped as soon as the
        // next attempt begins.
        EXPECT_TRUE(NativeAds::isOfflineMode());
        EXPECT_EQ(settledRequests("/ad", before + 2), before + 2);
    }

    // Asking for the icon is more than a look: it counts as showing the ad, and it takes the
    // client offline if the file is no picture.
    static std::string shownIcon() { return NativeAds::getAdvertiserIcon()->describe()->file; }

    /// Launches the app on the road to the menu, with the fetches marked and the blocking calls watched.
    void launchWatched()
    {
        options.onLifecycle = desktop::DesktopJava::onLifecycle;
        startEngine();
        desktop::DesktopJava::install();
        // The watcher replaces the side just installed and must be there before the launch, whose
        // fetch would otherwise go out without its mark.
        java::setSide(std::make_unique<WatchedJava>(calls));
        engine().launch(createApplication());
    }

    /// How much longer than the patience left to it any blocking call took; giving up takes a little.
    Duration longestOverrun() const
    {
        // A call with 600 milliseconds left that took 650 overran by 50, which givingUp allows.
        // With no calls noted the result is Duration::min(), below any limit, so a test must also
        // check that calls were made.
        Duration longest = Duration::min();
        for (const WatchedJava::Call& call : calls)
            longest = std::max(longest, call.took - call.left);
        return longest;
    }

    static constexpr Duration givingUp = std::chrono::milliseconds(100);

    std::vector<WatchedJava::Call> calls;
};

TEST_F(NativeAdsTest, AsksEveryFiveTicksUntilItIsAnsweredAndThenEverySixtyOne)
{
    launchAds();
    EXPECT_EQ(firstTarget("/ad"), "/ad?adspot_id=sonarin0001&ad_type=5&audience_id_type=3&os=android&number=1");
    expectAttemptAfter(4);
    // A change of scene does not restart the count towards the next attempt.
    emptyLayer();
    expectAttemptAfter(5);
    EXPECT_EQ(shownIcon(), "native_data/icon.png");
    EXPECT_EQ(NativeAds::getAdvertiserName(), "Tovani Musik");

    // Each wait is set by the attempt before it. The refused attempt leaves 5 seconds until this
    // one; the page it receives is no ad but is an answer, so the wait after it is 61. A missing
    // icon does not shorten that either.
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
    // Padding with spaces keeps the JSON valid, so size is the one reason to refuse it. With a
    // single byte less, further down, it fits the limit exactly and is accepted.
    answer.resize(answerCap + 1, ' ');

    server.trickle("/ad", 100ms);
    launchAds();
    expectAttemptAfter(4);
    // The length is not announced, so the client has to count the bytes as they come.
    server.stream("/ad", {.pattern = answer, .announced = false});
    expectAttemptAfter(5);
    EXPECT_EQ(server.requests("/big.png"), 0);

    answer.pop_back();
    server.serve("/ad", answer);
    server.stream("/big.png", {.size = iconCap + 1});
    // The wait is 5 seconds because the oversized answer counted as none. This answer is taken, so
    // the next wait is 61 although its icon is too large.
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
    // One request from the launch and two from the single attempt make 3. While the icon hangs,
    // 200 seconds bring no further attempt.
    EXPECT_EQ(settledRequests("/ad", 3), 3);
    EXPECT_TRUE(NativeAds::isOfflineMode());
}

TEST_F(NativeAdsTest, KeepsTheThreeNewestIconsAndReportsOneViewOfEachAdThatIsShown)
{
    launchAds();
    for (const std::string name : {"a", "b", "c", "d"}) {
        server.serve("/ad", nativeAd(name));
        // The ads a to d get the icons adicon3.png to adicon6.png, so the first is deleted when
        // the fourth arrives.
        awaitNativeAd(name == "a" ? 4 : 61);
        // The ad c arrives but none of its getters is called, so no view of it may be reported.
        // For the others several getters are called and still make one view.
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

TEST_F(NativeAdsTest, AViewReportToAnAddressThatNeverStopsSendingCostsLittleAndEnds)
{
    const RawPeer endless({.opening = endlessBodyOpening(), .filler = std::string(64 << 10, 'x')});
    std::string ad = nativeAd("a");
    // Just the view address is moved to the endless peer; the answer and the icon still come from
    // the normal server.
    ad.replace(ad.find(server.url("/seen/a")), server.url("/seen/a").size(), endless.url("/seen/a"));
    server.serve("/ad", ad);
    launchAds();
    awaitNativeAd(4);
    const auto taken = timeOf([&] {
        // Reading the title reports the view. The client must then hang up by itself, after fewer
        // than 512 KiB, or eight of the 64 KiB fillers.
        NativeAds::getTitle();
        EXPECT_TRUE(waitUntil([&] { return endless.hangUps() == 1; }));
    });
    EXPECT_LT(endless.sent(), 512 << 10);
    EXPECT_LT(taken, std::chrono::seconds(5));
}

/// The native ad's fetches ahead hang, and its downloads give the ad, the first of them once `released` holds.
void serveAdToDownloadsOnly(ScriptedServer& server, const std::string& ad, const std::shared_future<void>& released)
{
    // The handler copies the ad and the future, as it runs after this function has returned. A
    // shared future can be waited on by any number of requests and stays ready once it is set.
    server.answer("/ad", [&server, ad, released](const httplib::Request& request, httplib::Response& response) {
        if (request.has_param("ahead"))
            return server.hang();
        released.wait();
        response.set_content(ad, "text/plain");
    });
}

TEST_F(NativeAdsTest, AnAnswerThatArrivesDuringTheInternetCheckDoesNotHoldUpItsFrameAgain)
{
    // The check asks the catalogue's server, which does not answer within the patience.
    std::promise<void> checked;
    std::once_flag once;
    serveAdToDownloadsOnly(server, nativeAd("a"), checked.get_future().share());
    server.answer("/", [&](auto&, auto&) {
        // The check may reach the server more than once, and setting a promise a second time
        // throws.
        std::call_once(once, [&] { checked.set_value(); });
        server.hang();
    });
    launchWatched();
    EXPECT_TRUE(reachesMenu());

    // The answer set off the fetch ahead: in a later frame, as a worker puts the answer on disk first, and in the
    // same one the frame's patience would hold both.
    const auto check = std::ranges::find(calls, "hasInternetAccess", &WatchedJava::Call::method);
    ASSERT_NE(check, calls.end());
    // The entry after the check is read below, so it must exist first.
    ASSERT_NE(check + 1, calls.end());
    EXPECT_EQ(check[1].method, "getStringFromURL");
    EXPECT_LT(longestOverrun(), givingUp);
}

TEST_F(NativeAdsTest, AnIconThatIsNoPictureHoldsUpTheMenusFrameNoLongerThanItsPatience)
{
    std::promise<void> now;
    // Set before the launch, so the downloads get the ad without waiting.
    now.set_value();
    serveAdToDownloadsOnly(server, nativeAd("a", "/rubbish.png"), now.get_future().share());
    server.serve("/rubbish.png", "rubbish");
    launchWatched();
    // The menu comes once the icon is there, and a busy machine takes its time over each frame from then on.
    const auto iconIsThere = std::make_shared<std::atomic<bool>>(false);
    // The handler runs on a server thread, so the flag is atomic and shared with the frame
    // callback. It waits at most 3000 times 10 milliseconds, 30 seconds, for the icon.
    server.answer("/Rivar/songsdata/data.json", [iconIsThere, icon = writable("adicon3.png")](auto&, auto& response) {
        for (int wait = 0; wait < 3000 && !files::exists(icon); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        *iconIsThere = true;
        response.status = 404;
    });
    sceneManager().every(1.0 / 60, [iconIsThere] {
        if (*iconIsThere && sceneName() != "SceneUtamaMenu")
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_TRUE(reachesMenu());

    EXPECT_TRUE(NativeAds::isOfflineMode());
    EXPECT_EQ(calls.back().method, "getStringFromURL");
    EXPECT_LT(longestOverrun(), givingUp);
}

TEST_F(NativeAdsTest, TheTextFetchedAheadStandsInForAShortAnswer)
{
    server.serve("/ad", nativeAd("early"));
    launchAds();
    // The launch's fetch already holds the early ad. The download now brings an answer without
    // one, and the text fetched ahead is used instead.
    server.serve("/ad", R"({"items": [1]})");
    awaitNativeAd(4);
    EXPECT_EQ(NativeAds::getAdvertiserName(), "early");

    // The first attempt's own fetch ahead got the short answer, so this time there is no ad to
    // fall back on.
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
    // The two absent keys are named, while the empty click_url and displayed_advertiser do not
    // count as missing. The icon of such an ad is not downloaded.
    EXPECT_THAT(take(journal::Kind::java),
                Contains("FirebaseWrapper.logEvent(PERINGATAN, Native_Key invalid : imp_url. title. )"));
    EXPECT_EQ(server.requests("/unwanted.png"), 0);

    server.serve("/ad", nativeAd("a"));
    awaitNativeAd(61);
    // The one request is the launch's. After the incomplete ad not even a good one asks for the
    // country again.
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
    // The launch asks once and gets no country, the first ad asks again and gets it, and the
    // second ad has no need to ask.
    EXPECT_EQ(settledRequests("/json/", 2), 2);
}

TEST_F(NativeAdsTest, ALateCountryNeitherEndsAnAdRequestNorIsTakenForItsAnswer)
{
    std::promise<void> country;
    std::promise<void> icon;
    const auto afterward = [](std::promise<void>& signal, std::string body) {
        // get_future may be called once per promise, so the future is taken when the handler is
        // made and shared by its requests.
        return [given = signal.get_future().share(), body](auto&, httplib::Response& response) {
            given.wait();
            response.set_content(body, "text/plain");
        };
    };
    server.answer("/json/", afterward(country, R"({"country": "Indonesia"})"));
    // The body is no real picture, which is fine as long as the test asks for the name and not for
    // the icon.
    server.answer("/slow.png", afterward(icon, "picture"));
    server.serve("/ad", nativeAd("a", "/slow.png"));
    launchAds();
    expectAttemptAfter(4);

    country.set_value();
    awaitFile("location.json");
    // The country's answer has been stored while the icon is still on its way, and it must not
    // pass for the icon's arrival.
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
    // The ad counts as arrived until its icon is asked for. Then the offline icon takes its place,
    // a click leads to the offline page, and no view of the ad is reported.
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
    // The picture exists on disk, so a client that followed file addresses would end up with an
    // icon.
    server.serve("/ad", adWith("file://" + served("ads/native.png")));
    launchAds();
    expectAttemptAfter(4);
    EXPECT_FALSE(isOnDisk("adicon3.png"));

    server.serve("/ad", adWith(server.url("/icon.png")));
    awaitNativeAd(61);
    // Called for its effect: it shows the ad, which brings its file address for views into play
    // before the click tries the other one.
    shownIcon();
    NativeAds::TextAdsClickCallback(nullptr);
    EXPECT_THAT(take(journal::Kind::url), IsEmpty());
}

} // namespace
} // namespace sonarin::test
