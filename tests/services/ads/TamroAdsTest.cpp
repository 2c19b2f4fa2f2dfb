/*
 * Checks which Java wrapper calls the ad service makes for banners and interstitials, by reading
 * the journal of Java calls. The service keeps its state between tests, so the fixture resets it
 * and puts in a Java side with an ad at the ready.
 */
#include "services/ads/TamroAds.h"

#include "bridge/Java.h"
#include "services/ads/TamroAdsListener.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace sonarin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A Java side whose networks always have an ad ready.
struct ReadyNetworks : java::Side {
    std::optional<java::Value> invoke(const java::Call& call) override
    {
        // Other calls get the zero value that the call itself carries.
        return call.method == "isInterstitialReady" ? true : call.zero;
    }
};

class TamroAdsTest : public EngineTest {
protected:
    TamroAdsTest()
    {
        TamroAds::startAfresh();
        java::setSide(std::make_unique<ReadyNetworks>());
    }
};

TEST_F(TamroAdsTest, EachServiceReachesItsOwnNetworkFromTheSecondInterstitialOn)
{
    // The first interstitial after a fresh start is skipped without a single Java call; the
    // requests after it go through.
    TamroAds::showInterstitial(true);
    EXPECT_THAT(take(journal::Kind::java), IsEmpty());

    // The index is the value of _AdServiceID. Services 0 and 3 share a network, but 3 asks whether
    // an ad is ready before it shows one, and 4 makes no calls at all.
    const std::vector<std::string> expected[] = {
        {"AdMobBannerWrapper.hideBanner()", "AdMobInterstitialAdsWrapper.showInterstitialAds(false)"},
        {"VmaxBannerWrapperNoAPI.hideBanner()", "VmaxInterstitialWrapper.showInterstitial()"},
        {"KidozBannerWrapper.hideBanner()", "KidozInterstitialAdsWrapper.showInterstitialAds(false)"},
        {"AdMobBannerWrapper.hideBanner()", "AdMobInterstitialAdsWrapper.isInterstitialReady()",
         "AdMobInterstitialAdsWrapper.showInterstitialAds(false)"},
        {},
    };
    for (int service = 0; service < std::ssize(expected); ++service) {
        TamroAds::_AdServiceID = service;
        TamroAds::hideBanner();
        TamroAds::showInterstitial(false);
        EXPECT_EQ(take(journal::Kind::java), expected[service]);
    }
}

TEST_F(TamroAdsTest, KidozStandsInWhenAdMobCannotAnswer)
{
    // Without a Java side the question whether an ad is ready gets no answer, which counts as no.
    // The call is still journalled.
    java::setSide(nullptr);
    TamroAds::showInterstitial(false);
    TamroAds::showInterstitial(true);
    EXPECT_THAT(take(journal::Kind::java), ElementsAre("AdMobInterstitialAdsWrapper.isInterstitialReady()",
                                                       "KidozInterstitialAdsWrapper.showInterstitialAds(true)"));
}

TEST_F(TamroAdsTest, ALateBannerIsHiddenAgainOnlyWhenTheSceneWantsNone)
{
    TamroAds::showBanner();
    // The scene wants a banner, so neither callback adds a hide after the show.
    TamroAdsListener::onBannerLoaded();
    TamroAdsListener::onBannerFailedToLoad();
    EXPECT_THAT(take(journal::Kind::java),
                ElementsAre("AdMobBannerWrapper.hideBanner()", "AdMobBannerWrapper.showBanner()"));

    TamroAds::hideBanner();
    TamroAdsListener::onBannerLoaded();
    TamroAdsListener::onBannerFailedToLoad();
    // One hide comes from hideBanner and one from each callback, since a banner that finishes
    // loading late could otherwise appear in a scene that wants none.
    EXPECT_EQ(take(journal::Kind::java), std::vector<std::string>(3, "AdMobBannerWrapper.hideBanner()"));
}

} // namespace
} // namespace sonarin::test
