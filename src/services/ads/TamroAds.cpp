/*
 * Each request goes to the Java class of the network that `_AdServiceID` selects, and a number
 * outside the enumeration matches no case, so nothing is called. Under `adMobThenKidoz` banners
 * come from AdMob, while each interstitial picks its network anew.
 */
#include "services/ads/TamroAds.h"

#include "bridge/Java.h"
#include "bridge/JavaClasses.h"

#include <utility>

namespace sonarin {
namespace {

void callBanner(const char* method)
{
    switch (TamroAds::_AdServiceID) {
    case TamroAds::adMob:
    case TamroAds::adMobThenKidoz:
        return java::call(java::adMobBanner, method);
    case TamroAds::vmax:
        return java::call(java::vmaxBanner, method);
    case TamroAds::kidoz:
        return java::call(java::kidozBanner, method);
    }
}

} // namespace

void TamroAds::startAfresh()
{
    _isFirstAd = true;
    _allowBanner = true;
}

void TamroAds::showBanner()
{
    hideBanner();
    // Set after `hideBanner()`, which clears it; in the other order the listener would hide the
    // new banner as soon as it loaded.
    _allowBanner = true;
    callBanner("showBanner");
}

void TamroAds::hideBanner()
{
    _allowBanner = false;
    callBanner("hideBanner");
}

void TamroAds::showInterstitial(bool flag)
{
    // Clears the flag and tests its old value in one step, so the skip happens once, whichever
    // network is chosen.
    if (std::exchange(_isFirstAd, false))
        return;

    const auto show = [flag](const char* network) { java::call(network, "showInterstitialAds", flag); };
    switch (_AdServiceID) {
    case adMob:
        return show(java::adMobInterstitial);
    case vmax:
        return java::call(java::vmaxInterstitial, "showInterstitial");
    case kidoz:
        return show(java::kidozInterstitial);
    case adMobThenKidoz:
        const bool adMobReady = java::call<bool>(java::adMobInterstitial, "isInterstitialReady");
        return show(adMobReady ? java::adMobInterstitial : java::kidozInterstitial);
    }
}

} // namespace sonarin
